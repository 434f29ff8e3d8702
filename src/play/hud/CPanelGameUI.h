#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "analytics/AppEventTypes.h"
#include "level/CollectBlockType.h"
#include "play/BoosterType.h"
#include "ui/widgets/CPanel.h"

namespace Fizzgrove {

class Gradient;
class IPartyTimeManager;
class InGameUIOrientationPortrait;
class TrophyManager;
struct MapDataCollectBlock;
enum class SpawnStringEffectType;

// The heads-up display of the game scene. Its layout draws the level, moves, stars, goals and boosters; the panel
// itself counts the score up, offers the ad booster, masks the board and starts the flights of bought items.
class CPanelGameUI : public CPanel {
 public:
  enum class GameCameraMaskingType { Marzipath, Digging };

  // From the middle of a digging board to the edges of its mask, in world units.
  static constexpr float MaskBoardOffsetValue = 312;

  // Empty, with a line in the error log, when no game scene is loaded.
  static Ref<CPanelGameUI> Instance();
  // The name of a goal's picture.
  static std::string GetCollectIconNormalBlockName(std::string_view blockTypeName);

  bool IsOrientationPortrait = true;
  bool isPlayingBoosterItem = false;
  // While set, the back key closes the booster selection instead of offering to leave.
  bool isOpenBoosterItem = false;
  Tween optionButtonTweener;
  Ref<InGameUIOrientationPortrait> varPortrait;
  Ref<SceneObject> ObjTouchToSkipEndBonusTime;

  int CurrentScore() const { return _currentScore; }
  void SetCurrentScore(int score);
  int CurrentMoveCount() const { return _currentMoveCount; }
  void SetCurrentMoveCount(int moveCount);

  void Reset(int startScore, int moveCount, std::span<const int> starPosition,
             std::span<const MapDataCollectBlock> collectBlocks, int gid);
  void SetMoveCount(int moveCount) { SetCurrentMoveCount(moveCount); }
  // The display counts up to it, and never down.
  void SetTargetScore(int score);
  void UpdateTextBoosterCount();
  void UpdateCollect(CollectBlockType collectBlockType, int count);
  void ShowUITween();
  void HideUITween();

  // Both are points of the board's world.
  Vec2 GetCollectObjectGameCameraPosition(CollectBlockType collectBlockType) const;
  Vec2 GetBoardPosition() const;

  void SetActiveButtonAdBooster(bool active);
  void OnPressAdBooster();
  void OnPressTouchToSkipGameEndBonus();
  void RunPartyEventBooster();

  // The mask covers all of the screen but the board's window, which the first call works out and answers.
  Rect InitGameCameraMasking(GameCameraMaskingType maskingType);
  void EnableGameCameraMasking(GameCameraMaskingType maskingType);
  void DisableGameCameraMasking();

  void ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem, bool gameContinue = false);
  void ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos,
                                          bool gameContinue = false);
  // Credits the boosters at once, so that leaving in mid-flight loses nothing.
  void ThrowPurchasedBoosterItemEffect(SpawnStringEffectType effectType, BoosterType boosterType, int numOfItem,
                                       ItemEarnedBy earnedBy, bool gameContinue = false);

  Routine waitChangedOrientation(bool isPortrait);
  Routine delayedSetBoardPositionAndBGScalar(bool isPortrait);
  void SetBGCanvasScalar() {}

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct BoardMask {
    GameCameraMaskingType type;
    Rect window;
  };

  void ApplyTrophySkin();
  void OnAdBoosterAnswered(bool watched);
  Routine PlaceAdBooster();
  Routine PlacePartyBoosters();
  Rect MaskWindow(GameCameraMaskingType maskingType) const;

  static inline Ref<CPanelGameUI> _instance;

  Inject<TrophyManager> _trophyManager;
  Inject<IPartyTimeManager> _partyTimeManager;
  Ref<Gradient> portraitMoveCountGradient;
  Ref<SceneObject> ObjBGMask, ObjButtonAdBooster;
  Ref<Image> ImageAdBoosterIcon;
  std::optional<BoardMask> mask_;
  int _currentMoveCount = 0, _currentScore = 0;
  int oldScore = 0, targetScore = 0;
  float lerpScoreTimeDuration = 0;
  bool pressedAdBooster = false;
  bool adBoosterHBomb = false;
};

}  // namespace Fizzgrove
