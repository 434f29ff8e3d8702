/*
 * Stands between the level and the portrait layout: calls from the game update the numbers kept
 * here and pass on to the layout for drawing. Awake finds the child objects that the other methods
 * use, so it has to run before them. Score changes go through SetTargetScore and are spread over
 * frames by Update, whereas moves and goals show at once. Work that has to wait, such as placing
 * boosters or settling the layout, runs in routines that drive GameMain or the board.
 */
#include "play/hud/CPanelGameUI.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "data/PlayerDataManager.h"
#include "events/party/IPartyTimeManager.h"
#include "events/quests/DailyQuestManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GamePools.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "lobby/widgets/Gradient.h"
#include "play/GameBackdrop.h"
#include "play/GameMain.h"
#include "play/boosters/Booster.h"
#include "play/hud/HudParts.h"
#include "play/hud/InGameUICollectBlock.h"
#include "play/hud/InGameUIOrientationPortrait.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr Color yellowColor = Color::Bytes(255, 255, 36);
constexpr Color orangeColor = Color::Bytes(255, 164, 0);
constexpr Color redColor = Color::Bytes(255, 0, 0);
constexpr int kFewMoves = 5;
constexpr float kScoreCountSeconds = 0.25f;
constexpr std::array kChipColours = {"red", "orange", "yellow", "green", "blue", "purple"};

// An ad may open only while the level runs unpaused, its last turn has settled and no popup is up.
// If one condition fails, the press does nothing.
bool BoardTakesAdBooster() {
  const GameMain& level = *GameMain::main;
  return level.isPlaying && !level.PauseControl && level.CanIWait() && !level.isConnectedMarzipath &&
         !level.isGameResult && level.isTurnResultEnd && !PopupManager::Instance().CurrentPopup &&
         Slot::isFirstJellyComplete;
}

}  // namespace

Ref<CPanelGameUI> CPanelGameUI::Instance() {
  // Awake normally sets the instance; the search serves callers that come earlier or after the old
  // panel has gone.
  if (!_instance) _instance = Scenes::FindOfType<CPanelGameUI>();
  if (!_instance) Log::Error("CPanelGameUI instance is null");
  return _instance;
}

std::string CPanelGameUI::GetCollectIconNormalBlockName(std::string_view blockTypeName) {
  return fmt::format("goals/{}", blockTypeName);
}

void CPanelGameUI::Awake() {
  CPanel::Awake();
  _instance = this;
  varPortrait = Require<InGameUIOrientationPortrait>("Portrait");
  portraitMoveCountGradient = Require<Gradient>("MoveCount");
  ObjBGMask = Require("BoardMask");
  ObjTouchToSkipEndBonusTime = Require("TouchToSkip");
  ObjButtonAdBooster = Require("AdBooster");
  ImageAdBoosterIcon = Require<Image>("AdBooster/Bomb");
  OnClick("AdBooster", {this, &CPanelGameUI::OnPressAdBooster});
  OnClick("TouchToSkip", {this, &CPanelGameUI::OnPressTouchToSkipGameEndBonus});
}

void CPanelGameUI::Start() {
  engine::SetActive(Find("TestVersionWatermark"), false);
  ObjTouchToSkipEndBonusTime->SetActive(false);
  SetActiveButtonAdBooster(true);
  if (MapData::main && _trophyManager->IsTrophyMode(MapData::main->gid)) ApplyTrophySkin();
}

// Score counts for nothing in a trophy level, so the cup takes the stars' place.
void CPanelGameUI::ApplyTrophySkin() {
  Require("ScoreInfo")->SetActive(false);
  for (const auto& part : FindAll("TrophySkin")) part->SetActive(true);
}

void CPanelGameUI::Update() {
  CPanel::Update();
  // The first test keeps the display from counting down, and the second ends the work once the
  // target is shown.
  if (oldScore >= targetScore || _currentScore == targetScore) return;
  // Going from 1000 to 2000, a share of 0.5 shows 1500. The clamp makes the last step land exactly
  // on the target, and double avoids the rounding that float brings to large scores.
  SetCurrentScore(oldScore + static_cast<int>((targetScore - oldScore) * double{Clamp01(lerpScoreTimeDuration)}));
  lerpScoreTimeDuration += Time::Delta() / kScoreCountSeconds;
  varPortrait->UpdateStarPoint(_currentScore);
}

void CPanelGameUI::SetCurrentScore(int score) {
  _currentScore = score;
  varPortrait->TextScore->SetText(Utils::GetCurrencyNumberString(score));
}

void CPanelGameUI::SetCurrentMoveCount(int moveCount) {
  _currentMoveCount = moveCount;
  varPortrait->TextMoveCount->SetNumber(moveCount);
  // Six moves still show yellow, five turn red and pulse on every update. Bonus time never warns,
  // however low the count.
  if (moveCount > kFewMoves || (GameMain::main && GameMain::main->isBonusTime)) {
    portraitMoveCountGradient->ChangeColor(yellowColor, orangeColor);
  } else {
    portraitMoveCountGradient->ChangeColor(orangeColor, redColor);
    Pulse(varPortrait->TextMoveCount->object());
  }
}

void CPanelGameUI::Reset(int startScore, int moveCount, std::span<const int> starPosition,
                         std::span<const MapDataCollectBlock> collectBlocks, int gid) {
  // Equal old and target scores leave Update nothing to count, so a new level does not run up from
  // the last one's score.
  targetScore = oldScore = startScore;
  SetCurrentScore(startScore);
  SetCurrentMoveCount(moveCount);
  varPortrait->Reset(collectBlocks, starPosition, gid);
}

void CPanelGameUI::SetTargetScore(int score) {
  // Counting resumes from the number on display, so a new target in mid-count causes no jump: 1500
  // on the way to 2000 goes on from 1500 to 3000.
  oldScore = _currentScore;
  targetScore = score;
  lerpScoreTimeDuration = 0;
}

void CPanelGameUI::UpdateTextBoosterCount() { varPortrait->UpdateTextBoosterCount(); }

void CPanelGameUI::UpdateCollect(CollectBlockType collectBlockType, int count) {
  varPortrait->UpdateCollect(collectBlockType, count);
}

void CPanelGameUI::ShowUITween() { varPortrait->ShowUITween(); }

void CPanelGameUI::HideUITween() { varPortrait->HideUITween(); }

Vec2 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType collectBlockType) const {
  return InGameUIOrientationVariable::GetGameCameraPosition(varPortrait->GetCollectObject(collectBlockType));
}

Vec2 CPanelGameUI::GetBoardPosition() const { return varPortrait->GetBoardPosition(); }

void CPanelGameUI::SetActiveButtonAdBooster(bool active) {
  // After a rewarded ad the button stays hidden, whatever callers ask for.
  if (pressedAdBooster) return;
  active = active && !GameMain::IsTestPlay();
  ObjButtonAdBooster->SetActive(active);
  if (!active) return;
  // The kind of bomb affects play and so draws on the rules' random source, while the icon's
  // colour draws on the visual one. The choice is kept for PlaceAdBooster, so the player gets the
  // bomb that was pictured.
  adBoosterHBomb = Random::Rules().Range(0, 2) == 0;
  ImageAdBoosterIcon->SetSprite(
      fmt::format("board/{}bomb_{}", adBoosterHBomb ? 'h' : 'v', Random::Visuals().Pick(kChipColours)));
  // Ends a punch still under way, so that two do not pull at the scale together.
  Tweens::Kill(ObjButtonAdBooster, true);
  Tweens::PunchScale(ObjButtonAdBooster, Vec2(0.35f), 0.4f, 4, 0.26f);
}

void CPanelGameUI::OnPressAdBooster() {
  if (!BoardTakesAdBooster()) return;
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::InGameHVBlock, AdAccessedBy::Game_Start_HV_Booster,
                                            {this, &CPanelGameUI::OnAdBoosterAnswered});
}

void CPanelGameUI::OnAdBoosterAnswered(bool watched) {
  // A cancelled ad leaves the button and the flag alone, so the player can try again.
  if (!watched) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::Game_Start_HV_Booster);
  Inject<DailyQuestManager>()->SetQuestProgressValue(DailyQuestType::WatchAdsInGameSpecialBlock, 1);
  ObjButtonAdBooster->SetActive(false);
  pressedAdBooster = true;
  StartRoutine(PlaceAdBooster());
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Start_HV_Booster);
}

Routine CPanelGameUI::PlaceAdBooster() {
  co_await WaitSeconds(0.6f);
  // Marks the turn as unsettled until the bomb has been placed. BoardTakesAdBooster reads the same
  // flag.
  GameMain::main->isTurnResultEnd = false;
  co_await GameMain::main->playWithBuffItems(adBoosterHBomb ? GameMain::kBuffHBomb : GameMain::kBuffVBomb, 1);
  GameMain::main->isTurnResultEnd = true;
}

void CPanelGameUI::OnPressTouchToSkipGameEndBonus() {
  ObjTouchToSkipEndBonusTime->SetActive(false);
  GameMain::main->SkipGameEndBonus();
}

void CPanelGameUI::RunPartyEventBooster() { StartRoutine(PlacePartyBoosters()); }

Routine CPanelGameUI::PlacePartyBoosters() {
  co_await WaitSeconds(0.1f);
  const int streak = _partyTimeManager->GetCurrentGoalCount();
  // Rewards are placed one after another, each waiting for the one before. A count of 3 gives the
  // rewards of steps 1, 2 and 3; a count of 0 gives none.
  for (int step = 1; step <= streak; ++step) {
    co_await GameMain::main->playWithBuffItems(_partyTimeManager->GetRewardType(step), 1);
  }
}

Rect CPanelGameUI::MaskWindow(GameCameraMaskingType maskingType) const {
  const Vec2 screen = Screen::Size();
  const Ref<Camera> camera = Camera::Main();
  if (maskingType == GameCameraMaskingType::Digging) {
    const Vec2 centre = BoardManager::main->slotGroup->Position();
    constexpr float kFrameOverhang = 5;  // The board's frame stays in view, and the cells scroll under it.
    constexpr float kReach = MaskBoardOffsetValue + kFrameOverhang;
    // The reach is 312 + 5 = 317 world units each way from the centre, turned into screen points
    // by the camera.
    return Rect::Between(camera->WorldToScreen(centre - kReach), camera->WorldToScreen(centre + kReach));
  }
  if (screen.y > screen.x) {
    // On a tall screen the window takes the full width, between the layout's two board anchors.
    return Rect::Between({0, ScreenPositionOf(varPortrait->AnchorBoardPositionBottom).y},
                         {screen.x, ScreenPositionOf(varPortrait->AnchorBoardPositionTop).y});
  }
  // Otherwise it is a square as high as the screen, centred on the board: at 1600 by 900 with the
  // board at x 800, it runs from 350 to 1250.
  return {ScreenPositionOf(BoardManager::main->slotGroup).x - screen.y / 2, 0, screen.y, screen.y};
}

Rect CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType maskingType) {
  mask_ = {maskingType, MaskWindow(maskingType)};
  return mask_->window;
}

// Four strips around the window each show their part of a copy of the backdrop.
void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType maskingType) {
  // A window already worked out for this type is used again, also after the mask was switched off.
  // If the board has moved since, InitGameCameraMasking must be called to measure it anew.
  if (!mask_ || mask_->type != maskingType) InitGameCameraMasking(maskingType);
  const Vec2 low = mask_->window.Min() / Screen::Size(), high = mask_->window.Max() / Screen::Size();
  // In order: above, below, left and right. The side strips span only the window's height, so they
  // do not overlap the other two. The mask object needs a child for each, in this order, and each
  // child needs an image below it.
  const std::array strips = {Rect::Between({0, high.y}, {1, 1}), Rect::Between({0, 0}, {1, low.y}),
                             Rect::Between({0, low.y}, {low.x, high.y}), Rect::Between({high.x, low.y}, {1, high.y})};
  const Ref<Image> trophyScenery = Require<Image>("TrophySkin");
  const Sprite* scenery = trophyScenery->IsActiveAndEnabled() ? trophyScenery->GetSprite()
                                                              : GameBackdrop::SpriteOfLevel(MapData::main->gid);
  const Vec2 cover = ObjBGMask->Size() / scenery->Size();
  ObjBGMask->SetActive(true);
  for (int side = 0; side < std::ssize(strips); ++side) {
    const Ref<SceneObject> strip = ObjBGMask->Child(side);
    strip->SetAnchors(strips[side].Min(), strips[side].Max());
    strip->Child(0)->Get<Image>()->SetSprite(scenery);
    // The larger ratio makes the picture cover the whole mask without distortion. A mask of 1000
    // by 2000 and a picture of 500 by 500 give ratios 2 and 4, so the copy measures 2000 by 2000.
    strip->Child(0)->SetSize(scenery->Size() * std::max(cover.x, cover.y));
    // Each copy is centred on the mask and not on its strip, which makes the four parts join into
    // one picture.
    strip->Child(0)->SetPosition(ObjBGMask->Position());
  }
}

void CPanelGameUI::DisableGameCameraMasking() { ObjBGMask->SetActive(false); }

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType effectType, int numOfItem, bool gameContinue) {
  ThrowPurchasedItemEffectForDigging(effectType, numOfItem, Vec2(0), gameContinue);
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(SpawnStringEffectType effectType, int numOfItem, Vec2 startPos,
                                                      bool gameContinue) {
  StartRoutine(varPortrait->BuyEffect(effectType, varPortrait->throwingTarget, numOfItem, ItemEarnedBy::Other_Reward,
                                      gameContinue, startPos));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(SpawnStringEffectType effectType, BoosterType boosterType,
                                                   int numOfItem, ItemEarnedBy earnedBy, bool gameContinue) {
  const int place = PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType, true);
  StartRoutine(varPortrait->BuyEffect(effectType, varPortrait->boosterUI.at(place)->object(), numOfItem, earnedBy,
                                      gameContinue, Vec2(0)));
}

Routine CPanelGameUI::waitChangedOrientation(bool isPortrait) {
  varPortrait->object()->SetActive(true);
  // Read before the wait, so that the entrance tween plays only for a layout that became ready
  // during this call.
  const bool wasInit = varPortrait->IsInit;
  co_await WaitUntil([this] { return varPortrait->IsInit; });
  if (!wasInit) ShowUITween();
  IsOrientationPortrait = isPortrait;
  UpdateTextBoosterCount();
  StartRoutine(delayedSetBoardPositionAndBGScalar(isPortrait));
  varPortrait->ClearGoalEffects();
}

Routine CPanelGameUI::delayedSetBoardPositionAndBGScalar(bool /*isPortrait*/) {
  // Gives the layout a frame before its board position is read. The board is tested after the
  // wait, as it may not exist by then.
  co_await NextFrame();
  if (BoardManager::main && BoardManager::main->slotGroup) {
    BoardManager::main->slotGroup->SetPosition(GetBoardPosition());
  }
}

}  // namespace Fizzgrove
