#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/InjectableBehaviour.h"
#include "level/BoardPosition.h"
#include "level/Grid.h"
#include "level/RescueGingerManSize.h"
#include "play/BoosterType.h"
#include "play/GameFailResultReason.h"
#include "play/GoalCounts.h"
#include "play/Solution.h"
#include "play/VSTurn.h"

namespace Fizzgrove {

class Chip;
class DailyQuestManager;
class DynamicDifficultyDirector;
class EventTimeOnController;
class IChristmasEventManager;
class IGameEventManager;
class INoAdsManager;
class IPartyTimeManager;
class MapData;
class SeasonSpinEventData;
class TrophyManager;
struct MapDataMovingSlot;
struct MapDataRotationSlot;
struct PacketDataSpecDynamicSuc;
struct PacketDataSpecDynamicTry;
struct ResPacketLevelClearRateLog;
enum class GoalTarget;
enum class PopupType;
enum class SpawnStringEffectType;

#ifdef FIZZGROVE_DEBUG
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

// The level controller. One lives in the game scene. It holds the state of the level in play and the busy counters
// through which the board, its pieces, the boosters and the HUD agree on when the board is idle, and it runs the level
// from its start to its result. Each section below has a file of its own in play/controller/.
class GameMain : public InjectableBehaviour {
 public:
  using Solution = Fizzgrove::Solution;
  using Move = Fizzgrove::Move;
  struct FromToCoordinate {
    int FromX = 0, FromY = 0, ToX = 0, ToY = 0;
  };

  // The ids that playWithBuffItems takes. Tables and rewards hold them as numbers.
  enum Buff { kBuffHBomb = 3, kBuffVBomb = 4, kBuffBomb = 5, kBuffRainbow = 6, kBuffMoves = 12, kBuffChip2x2 = 13 };

  // Seconds.
  static constexpr float BounceTweenTime = 0.3f;
  static constexpr float BlockDropDelayTime = 0.15f;
  static constexpr float throwFlyingTime = 0.5f;  // Of a goal flight over one cell.
  static constexpr float CrowMovingTime = 0.583f;
  static constexpr float waitingTimeMovingBoardByOne = 0.4f;
  static constexpr float MoveRailAnimationDuration = 0.4f;
  static constexpr float RoationBoardAnimationDuration = 0.5f;
  static constexpr float throwingIntervalTime = 0.2f;  // Between goal flights launched in one frame.
  static constexpr float showTextEffectBaseDelayTime = 0.9f;

  static constexpr auto findBoxCombinationOffsetX = kBoxOffsetX;
  static constexpr auto findBoxCombinationOffsetY = kBoxOffsetY;
  static constexpr std::string_view DefaultSortingLayerID = "Default";
  static constexpr std::string_view GameEffectSortingLayerID = "GameEffect";
  static inline const Vec2 CPUCursorOffset{25, -25};

  static inline Ref<GameMain> main;
  static inline int Game_key = 0;                   // From the server's answer to the level-start log.
  static inline bool rewardMove3ByADStart = false;  // The next level starts with three moves more.
  static inline bool onFirstAction = false;         // Moving and rotating parts only pulse at the level's start.

  // ---- From the scene. The board and its effects share one camera, and the HUD has another.
  Ref<Camera> UIGameCamera;
  Ref<Camera> GameEffectCamera;

  // ---- The level
  bool isPlaying = false;  // The player may act. Whoever rearranges the board clears it meanwhile.
  bool isGameResult = false;
  bool isGameEnd = true;  // The level is over or being left: chips that vanish count for nothing.
  bool isBonusTime = false;
  bool outOfGame = false;  // The result popups have begun.
  bool waitContinue = false;
  bool isCollectMode = false;  // The level has a goal, and so can be won.
  bool reachedTheTarget = false;
  bool isTurnResultEnd = true;
  bool isFirstBoardSetting = false;  // The opening sequence is running.
  bool isRecvLevelFailBonus = false;
  bool doingStartCameraTween = false;
  bool PauseControl = false;
  bool firstChipGeneration = true;
  bool alredyGetMoveByAD = false;
  bool IsUseBooster = false;
  bool IsMovingNextMap = false;
  bool IsGettingItem = false;
  VSTurn currentTurn = VSTurn::Player;
  int moveCount = 0;  // Write it with SetMoveCount, which tells the HUD.
  int usedMoveCount = 0;
  int remainMoveCount = 0;  // When the end bonus began.
  int score = 0;            // Write it with SetScore.
  int StarPoint = 0;
  int ComboCount = 0;
  int swapEvent = 0;  // Swaps that stood.
  int shuffleOccurredCount = 0;
  int ObsPauseTurnCount = 0;  // Turns that the obstacles still sit out.
  std::array<int, kBoosterTypeCount> UsedBoosterCount{};

  // ---- Busy counters and flags. Whoever raises one lowers it.
  int animate = 0;
  int matching = 0;
  int gravity = 0;
  int rolling = 0;
  int fillingMilkEffectCount = 0;
  int throwingMoveEffectCount = 0;
  int throwingCollectItemCount = 0;
  int flyingWingCount = 0;  // Wings leave the board idle, but it is not at rest while one is in the air.
  int SpewingCandyFactoryCount = 0;
  bool isLockDrop = false;
  bool isJustGenerateChip = false;
  bool canBombCandyFactory = false;
  bool completeBombCandyFactory = true;
  bool isConnectedMarzipath = false;      // The road has reached the exit with no friend left on the board.
  bool isConnectedOnlyMarzipath = false;  // It has reached the exit, friends or not.
  int eventCount = 0;                     // Grows with every player action and every resolved match.
  int shuffleOrder = 0;                   // The event count at the last look for a dead board.
  int lastMovementId = 0;
  std::optional<Move> bestMove;  // What the hint shows.
  // Whether a board that has not come to rest for far longer than any effect takes is logged, with what keeps it busy:
  // always in the debug build, and whenever the test driver plays.
  static inline bool watchesRest = kIsDebugBuild;

  // ---- Goals
  GoalCounts countOfEachTargetCount{};              // Still to arrive at the HUD.
  GoalCounts countOfEachTargetCountPreValue{};      // The same, less those already on their way.
  GoalCounts CountOfEachTargetCountOrigionValue{};  // At the level's start.
  int targetBringDownCount = 0;
  int targetBringDownRemainCount = 0;
  int createdBringDownCount = 0;
  bool canMakeOreoCracker = false;
  int curOreoMilkHeight = -1;
  int targetOreoMilkHeight = 0;

  // ---- Shared with the board's pieces
  bool canMakeChocolateJail = true;
  int magicalCrowHitCount = 0;
  int chameleonColorChanged = 0;
  float movingSlotTime = 1;  // Seconds for one line of the digging scroll.
  Ease movingSlotEase = Ease::Linear;

  // ---- State and gates (LevelState.cpp)
  void Awake() override;
  void Update() override;

  int Score() const { return score; }
  void SetScore(int value);
  int MoveCount() const { return moveCount; }
  void SetMoveCount(int value);

  bool CanIAnimate() const { return gravity == 0 && matching == 0 && rolling == 0; }
  bool CanIMatch() const { return animate == 0 && gravity == 0 && rolling == 0; }
  // The board is idle.
  bool CanIWait() const { return animate == 0 && CanIAnimate() && CanMoveBoard() && throwingMoveEffectCount == 0; }
  bool CanINextTurn() const { return isTurnResultEnd && animate == 0 && CanIAnimate(); }
  bool CanIShuffle() const { return CanINextTurn() && CanMoveBoard() && !isLockDrop && !isJustGenerateChip; }
  bool CanIGravity() const { return !isLockDrop && (animate == 0 || gravity > 0); }
  bool IsCompletedThrowCollectItem() const { return throwingCollectItemCount == 0; }
  bool CanMoveBoard() const { return fillingMilkEffectCount == 0; }
  bool CanISpewCandyFactory() const { return SpewingCandyFactoryCount == 0; }
  // Ends once the board has been idle for a moment, so never between two frames of a cascade.
  Routine WaitSettled();
  // The same, and no wing is in the air either.
  Routine WaitStill();
  // Nothing is moving, and nothing is due that could still change the board or meet a goal.
  bool IsAtRest() const;

  void EventCounter() { ++eventCount; }
  // ---- What keeps the board busy (BusyWatch.cpp)
  // The ledger of BusyNote.
  int NoteBusy(std::string_view what, std::string source);
  void ForgetBusy(int note);
  // The raised counters and flags, who raised them and for how long, and the chips that fall or match.
  std::string DescribeBusy() const;
  // At most once a frame each.
  void PlaySoundBlockRemove();
  void PlaySoundBlockDrop();
  // For a level's first board, and for every board.
  static void Reset();
  static void ResetBoard();
  // The scene was entered from the level editor, to which every result returns.
  static bool IsTestPlay();

  // ---- The start (LevelStart.cpp, Opening.cpp)
  // The bookkeeping when the player commits to a level, while the game scene loads.
  static void CompleteGameStart();
  void StartProto(int level);
  void StartProto(std::shared_ptr<MapData> mapData);
  void StartSession(GoalTarget sessionType, int limitationType = 0);
  static std::string GetConvertLogPrevBooster();
  static void OnStartCompleteServer(const ResPacketLevelClearRateLog* res);
  // Moves added for a run of losses, or taken away for a run of wins.
  static int DynamicBalanc();
  static int GetTryValue(int idx, const PacketDataSpecDynamicTry& row);
  static int GetSucValue(int idx, const PacketDataSpecDynamicSuc& row);
  int GetPartyTimeMove();
  void CheckPartyTimeEvent();
  void OnMessageStartCompleted();
  void ProcessAfterOnMessageStartCompleted();
  Routine SoundConnectDelay(float delay);
  void PlayGameBGM();
  Routine firstDyanmicBoard(float delayTime);
  Routine playWithBuffItems(int buffID, int moves = 0);

  // ---- Turns (TurnLoop.cpp)
  Routine GamePlaySession();
  void TurnStart();
  void TurnEnd(bool passToBossTurn = false);
  void TurnEndAfterUsingBooster();
  Routine waitPlayResult();
  Routine waitPlayResultAfterUsingBooster(bool firstMove);
  Routine waitDynamicBoard(bool firstMove, float delayTime);
  Routine waitDynamicBoardCommon(bool moveBoardForce);
  Routine ShowTextEffect(SpawnStringEffectType effectTextType);
  void IncreaseMoveCount(int count) { SetMoveCount(moveCount + count); }
  void AddExtraMoves();
  void DoGameContinue();
  void Continue();
  void StartCombo() { ComboCount = 0; }
  // With `isPreValueCheck`, pieces still in the air count as collected.
  bool IsGameSuccess(bool isPreValueCheck);
  float GetRemainingMovesRatio() const;
  float GetRemainingCollectBlockRatio() const;

  // ---- Matches and moves (Matching.cpp, MoveSearch.cpp)
  Routine FindingSolutionsRoutine();
  std::vector<Solution> FindSolutions() const;
  void MatchSolution(const Solution& solution);
  void IncCombo();
  int GetMovementID() { return ++lastMovementId; }
  std::vector<Move> FindMoves(bool cpuAI = false);
  void AnalizSwap(const Move& move);
  bool IsCanMixMoves() const;
  std::vector<Ref<Chip>> FindPowerups() const;

  // ---- Hints and shuffles (Hints.cpp, Shuffles.cpp)
  Routine ShowingHintRoutine();
  void ShowHint();
  void ShowHintLookAtMeEffect(int x, int y);
  void ShowHintFlashingEffect(int x, int y);
  void ShowHintCloseToYouEffect(int x, int y, Vec2 dir);
  void SetBestMovesNull() { bestMove.reset(); }
  Routine Shuffle(bool force);
  Routine ShuffleBooster();

  // ---- Goal counting (Goals.cpp)
  bool IsCollectTarget(CollectBlockType kind) const { return countOfEachTargetCount[kind] > 0; }
  void PrevThrowCollectItem(CollectBlockType kind);
  // Flies the object to its goal icon and counts it there. Without a pool, the object is destroyed at the end.
  void ThrowCollectItem(Ref<SceneObject> objThrowItem, CollectBlockType kind, float startDelay = 0,
                        Ref<Pool> pool = {});
  static float CalculateThrowingTime(Vec2 startPos, Vec2 targetPos);
  void DecreaseCollect(CollectBlockType kind, bool countPrevValue, bool recordInGameAnalytics);
  void DecreaseCollectCandy(Vec2 startPos, int id);
  void DecreaseCollectMakeSpecialBlock(CollectBlockType kind, Vec2 startPos, int id);

  // ---- Parts of the board that move (MovingParts.cpp, RotatingParts.cpp, Rails.cpp)
  static std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot);
  Routine DoMoveBoard(bool firstMove);
  Routine DoScaleMovingBoard(MapDataMovingSlot* movingSlot);
  Routine DoRotationBoard(bool firstMove);
  Routine DoRotationBoardEachBoard(MapDataRotationSlot* rotationSlot, bool firstMove);
  Routine DoScaleRotationBoard(MapDataRotationSlot* rotationSlot);
  Routine DoMoveRailBoard();
  // Whether the digging board may scroll one more line; also sets the pace of that line.
  bool CheckDiggingCondition();

  // ---- The obstacles' turn (Obstacles.cpp) and the road (Road.cpp)
  Routine DoMoveCrow();
  Routine DoBombCandyFactory();
  Routine DoShotPastryBag();
  Routine DoBreedingSlime();
  Routine DoChameleonChangeColor();
  Routine ShowChangeTurnUI(VSTurn newTurnPlayer);
  void ActiveNumberChocolate(int inOrder);
  void CheckRescueGingerMan(int x, int y);
  Routine AnimateRescueGingerManObject(Ref<SceneObject> objBear, RescueGingerManSize size);
  Routine MarzipathRoutine();
  bool CheckMarzipath(int x, int y);
  bool RemainCheckMarzipath();
  bool CheckRemainSlotHaveToFillMilk();
  Routine waitConnectedMarzipath();

  // ---- The result (LevelResult.cpp, WinPopups.cpp)
  void ResultGameWin();
  void ResultGameLose(GameFailResultReason reason);
  Routine PopupFiveMoveMore(GameFailResultReason reason);
  PopupType GetGameOverPoupupType() const;
  void PopupOpenLose();
  void AppEventGameFail();
  void PopupOpenWin(bool wasFinaleSkipped);
  void DoGameResultProcess(bool isSuccess, GameFailResultReason reason = GameFailResultReason::None);
  void ProcessGameLose();
  static std::string GetIngameUseBooster();
  std::array<std::string, 4> GetLeftGoalName() const;
  std::array<int, 4> GetLeftGoalCount() const;
  void OpenPigEvent();
  void OpenPigBank();
  void OpenClearPopup();
  void OnEventCloseBonusLevelClearReward();
  void OnEventWinPopupNext();
  void OnAfterRatingPopup();
  void ShowChristmasEventSpinPopup(Action<> closeCallback);
  void OpenPopupGameResult();
  void OnEventWinPopupClose();
  // The next level is played from the start popup that the win opened: the won level leaves the screen with it.
  void ClearAwayForNextLevel();

  // ---- The end bonus (EndBonus.cpp) and the ways out (Leaving.cpp)
  void DoStartSweetFestival();
  Routine ProcessSweetFestival();
  void SkipGameEndBonus();
  void OnPressButtonExit();
  void OnEventExit();
  void ForceQuitProgress();
  void CheckNoAdsPopup(bool successAds, Action<> closeCallback);
  void CheckNoAdsPopupBeforeQuitGame(bool successAds);
  void QuitGame();
  void GotoGameToLobby(bool isWin);
  void BackToMapTool();

 private:
  struct BusyHolder {
    std::string_view what;
    std::string source;
    double since = 0;
  };

  void WatchRest();
  void SetUpMovesAndHud();
  void PlayIntro();
  Routine ApplyPreBoosters();
  void SetUpGoals();
  Routine ScrollDigBoard();
  Routine RunBonusSteps();
  Routine WaitCompleteThrowCollectItem(float duration, Ref<SceneObject> destroyItem, CollectBlockType kind,
                                       Ref<Pool> pool, bool isCollectItem, bool recordInGameAnalytics);
  Routine ResetThrowingTerm();
  static void RemoveThrowCollectItem(Ref<SceneObject> destroyItem, Ref<Pool> pool);
  void SendLevelEndLog(bool isClear);
  void ReportDefeat(GameFailResultReason reason);
  int EarnedStars() const { return std::max(StarPoint, 1); }

  Inject<IGameEventManager> gameEventManager_;
  Inject<INoAdsManager> noAdsManager_;
  Inject<IPartyTimeManager> partyTimeManager_;
  Inject<IChristmasEventManager> christmasEventManager_;
  Inject<SeasonSpinEventData> seasonSpinEventData_;
  Inject<DailyQuestManager> dailyQuestManager_;
  Inject<TrophyManager> trophyManager_;
  std::shared_ptr<EventTimeOnController> eventTimeOnController_;
  std::shared_ptr<DynamicDifficultyDirector> difficultyDirector_;

  int initialMoves_ = 0;
  int throwingIntervalCount_ = 0;  // Goal flights launched in this frame.
  Grid<bool> isChecked_;           // Cells that this frame's flood of the road has visited.
  Sound loopSound_;
  bool isWinReported_ = false;
  int recordedScore_ = 0, recordedStars_ = 0;
  bool soundBlockCrushCap_ = false;
  bool soundBlockDropCap_ = false;
  std::map<int, BusyHolder> busyHolders_;
  int lastBusyNote_ = 0;
  float restlessSeconds_ = 0;
};

}  // namespace Fizzgrove
