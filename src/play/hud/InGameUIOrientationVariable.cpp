/*
 * Runs the parts of the HUD that both layouts share. Start builds the booster bar, Reset prepares
 * texts, stars and goal icons for a level, and UpdateStarPoint and UpdateCollect then follow play.
 * The slides work in pairs: Park notes a widget's place and moves it away, Return brings it back.
 * Update watches the move count to start or stop the booster hint, while BuyEffect runs as a
 * coroutine that credits an item, flies it to its target and shows its arrival.
 */
#include "play/hud/InGameUIOrientationVariable.h"

#include "board/BusyHold.h"
#include "board/spawn/SpawnStringEffect.h"
#include "data/PlayerDataManager.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/boosters/Booster.h"
#include "play/boosters/ButtonBooster.h"
#include "play/effects/AnimationController.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/HudParts.h"
#include "play/hud/InGameUICollectBlock.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kBoosterButtonScale = 1.3f;
constexpr int kHintShakeMoves = 5;
constexpr float kItemGrowSeconds = 0.5f;
const Vec2 kOptionAway{350, 0}, kBoosterBarAway{760, 0};

// The effect's type also tells which booster was bought. Other effects, such as the one for moves,
// give nullopt, and BuyEffect then credits no booster.
std::optional<BoosterType> BoosterBoughtWith(SpawnStringEffectType effect) {
  switch (effect) {
    case SpawnStringEffectType::SuccessBuyMagicHammer: return BoosterType::Hammer;
    case SpawnStringEffectType::SuccessBuyCandyPack: return BoosterType::CandyPack;
    case SpawnStringEffectType::SuccessBuyBoosterHBomb: return BoosterType::HBomb;
    case SpawnStringEffectType::SuccessBuyBoosterVBomb: return BoosterType::VBomb;
    default: return std::nullopt;
  }
}

// Takes the first booster in this order that the player holds. The hammer is the fallback and is
// suggested even when none is held.
BoosterType BoosterToSuggest() {
  for (const BoosterType type : {BoosterType::CandyPack, BoosterType::HBomb, BoosterType::VBomb}) {
    if (PlayerDataManager::Instance().BoosterCount[type] > 0) return type;
  }
  return BoosterType::Hammer;
}

}  // namespace

// The present place is taken as the rest, so a widget must stand at its designed place when this
// runs. Parking it again while it is away would make the away place its rest.
void InGameUIOrientationVariable::Slide::Park(Vec2 offset) {
  rest = widget->AnchoredPosition();
  widget->SetAnchoredPosition(rest + offset);
}

// Needs an earlier Park; until then rest is zero and the widget would slide there.
Tween InGameUIOrientationVariable::Slide::Return(float delaySeconds, Ease ease) const {
  return Tweens::AnchoredMove(widget, rest, kSlideSeconds).SetEase(ease).SetDelay(delaySeconds);
}

void InGameUIOrientationVariable::Configure(const Properties&) {
  TextLevel = Require<Text>("LevelInfo");
  TextMoveCount = Require<Text>("MoveCount");
  TextScore = Require<Text>("Score");
  ObjCollectParent = Require("Goals");
  throwingTarget = Require("MoveInfo");
  sldGaugeBar = Require<Slider>("StarBar");
  TweenValueBoosterButton.widget = boosterRoot = Require("Boosters");
  TweenValueOption.widget = Require("Option");
  // The order of the markers is the order of the stars: the first one takes the first entry of
  // starPoint.
  for (const auto& marker : FindAll("StarMarker")) starGauges.push_back({marker, marker->Require("Full")});
}

void InGameUIOrientationVariable::Start() {
  IsInit = true;
  CreateBoosterButtons();
}

void InGameUIOrientationVariable::CreateBoosterButtons() {
  for (const BoosterType type : PlayerDataManager::enableBoosterIndexes) {
    const auto button = Instantiate<ButtonBooster>("ButtonBooster", boosterRoot);
    button->object()->SetLocalScale(kBoosterButtonScale);
    button->ForceStart(type);
    button->booster->ForceStart();
    // The size is read before the push, so the index equals the booster's place in boosterUI,
    // which DoShake also uses for its lookup.
    button->booster->SetUiIndex(static_cast<int>(boosterUI.size()));
    boosterUI.push_back(button->booster);
    button->object()->SetActive(true);
  }
  UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::UpdateTextBoosterCount() {
  for (const auto& booster : boosterUI) booster->UpdateTextBoosterCount();
}

void InGameUIOrientationVariable::InitUITween() {
  TweenValueOption.Park(kOptionAway);
  TweenValueBoosterButton.Park(kBoosterBarAway);
}

void InGameUIOrientationVariable::ShowUITween() {
  // Only the first call gets past this line. A second run would park the widgets again and lose
  // their rest.
  if (std::exchange(isShowUITween, true)) return;
  // A virtual call: the derived layout parks its own widgets here too, before its ShowUITween
  // sends them back.
  InitUITween();
  Tween& optionTween = CPanelGameUI::Instance()->optionButtonTweener;
  // The tween is kept by the panel, not by this layout. One that is still playing is left to
  // finish rather than joined by a second move on the same button.
  if (!optionTween.IsPlaying()) optionTween = TweenValueOption.Return(2.7f, Ease::OutBack);
  TweenValueBoosterButton.Return(0.8f, Ease::OutBack);
}

// Moves by an offset from wherever the widgets stand, so rest is neither read nor changed.
void InGameUIOrientationVariable::HideUITween() {
  constexpr float kHideSeconds = 0.4f;
  Tweens::AnchoredMove(TweenValueOption.widget, kOptionAway, kHideSeconds).SetRelative();
  Tweens::AnchoredMove(TweenValueBoosterButton.widget, kBoosterBarAway, kHideSeconds).SetRelative();
}

void InGameUIOrientationVariable::Reset(std::span<const MapDataCollectBlock> collectBlocks,
                                        std::span<const int> starPoint, int gid) {
  TextLevel->SetText(fmt::format("Lv. {}", gid));
  ResetStars(starPoint);
  ResetGoals(collectBlocks);
  AnimationController::Instance().RegistGoalAnimation();
}

void InGameUIOrientationVariable::ResetStars(std::span<const int> starPoint) {
  // starPoint must not be empty, as its last entry is the score that fills the bar. The lower
  // bound of 1 keeps the divisions by maxScore valid when that entry is 0.
  maxScore = static_cast<float>(std::max(starPoint.back(), 1));
  sldGaugeBar->SetValue(0);
  for (std::size_t star = 0; star < std::min(starGauges.size(), starPoint.size()); ++star) {
    StarGauge& gauge = starGauges[star];
    gauge.score = starPoint[star];
    gauge.fullEffect->SetActive(false);
    // On a bar 400 wide, thresholds of 1000, 2500 and 5000 put the markers at 80, 200 and 400.
    gauge.marker->SetAnchoredPosition(
        {sldGaugeBar->object()->Size().x * static_cast<float>(gauge.score) / maxScore, 0});
  }
}

void InGameUIOrientationVariable::ResetGoals(std::span<const MapDataCollectBlock> collectBlocks) {
  ObjCollectParent->DestroyChildren();
  dicCollectObjs.clear();
  for (const MapDataCollectBlock& goal : collectBlocks) {
    const Sprite* picture = GoalIconOf(goal);
    // Goals with no picture or nothing to collect get no icon, so later lookups by their kind find
    // nothing and must cope with that.
    if (!picture || goal.count <= 0) continue;
    const auto icon = Instantiate<InGameUICollectBlock>("HudGoal", ObjCollectParent);
    icon->SetData(goal.GetCollectBlockType(), goal.count, picture, true);
    dicCollectObjs[icon->collectType] = icon;
  }
  const int count = ObjCollectParent->ChildCount();
  // Five icons 120 wide need 600; a parent 480 wide is then scaled to 0.8. An empty row counts as
  // 1 wide, which avoids both a missing first child and a division by zero.
  const float rowWidth = count == 0 ? 1 : static_cast<float>(count) * ObjCollectParent->Child(0)->Size().x;
  const bool aloneInLandscape = count == 1 && orientationType == OrientationType::Landscape;
  ObjCollectParent->SetLocalScale(aloneInLandscape ? 1.5f : std::min(1.0f, ObjCollectParent->Size().x / rowWidth));
}

void InGameUIOrientationVariable::UpdateStarPoint(int score) {
  sldGaugeBar->SetValue(static_cast<float>(score) / maxScore);
  for (int star = 0; star < std::ssize(starGauges); ++star) {
    const StarGauge& gauge = starGauges[star];
    // The lit effect doubles as the record that a star was given, so a star is counted once per
    // Reset. One jump in score can pass several: with thresholds 1000, 2500 and 5000, a score of
    // 3000 lights two and leaves StarPoint at 2.
    if (gauge.fullEffect->ActiveSelf() || gauge.score > score) continue;
    GameMain::main->StarPoint = star + 1;
    gauge.fullEffect->SetActive(true);
  }
}

void InGameUIOrientationVariable::UpdateCollect(CollectBlockType collectBlockType, int count) {
  const auto found = dicCollectObjs.find(collectBlockType);
  if (found == dicCollectObjs.end()) return;
  found->second->UpdateTargetCount(count);
  const Ref<SceneObject> picture = found->second->ImageTarget->object();
  Pulse(picture, 0.4f);
  // The count and the pulse are never held back, only the effect is, to one per 0.1 seconds. The
  // visibility test stands first so that a hidden layout does not use up the flag.
  if (!object()->ActiveInHierarchy() || !std::exchange(enableCreateCollectEffect, false)) return;
  Invoke(0.1f, {this, &InGameUIOrientationVariable::SetEnableCreateCollectEffect});
  PlayEffectOn(picture, SpawnStringEffectType::BringDownUIEffectDecrease, 0.9f);
}

void InGameUIOrientationVariable::ClearGoalEffects() {
  const Ref<Pool> pool = GamePools::PoolGameEffect();
  if (!pool) return;
  for (const auto& effect : pool->Spawned()) {
    // UpdateCollect keeps no reference to the effects it starts, so they are picked out of the
    // shared pool by name.
    if (effect->name == SpawnStringEffect::Get(SpawnStringEffectType::BringDownUIEffectDecrease)) pool->Despawn(effect);
  }
}

Ref<SceneObject> InGameUIOrientationVariable::GetCollectObject(CollectBlockType collectBlockType) const {
  const auto found = dicCollectObjs.find(collectBlockType);
  return found == dicCollectObjs.end() ? ObjCollectParent : found->second->ImageTarget->object();
}

Vec2 InGameUIOrientationVariable::GetCollectObjectPosition(CollectBlockType collectBlockType) const {
  return GetCollectObject(collectBlockType)->Position();
}

Vec2 InGameUIOrientationVariable::GetGameCameraPosition(Ref<SceneObject> obj) {
  // Screen coordinates are the common ground between a widget and the board's camera.
  return Camera::Main()->ScreenToWorld(ScreenPositionOf(obj));
}

void InGameUIOrientationVariable::Update() {
  const Ref<GameMain> level = GameMain::main;
  // The hint is due from 5 moves down to 1. Outside that range, or when play stops, StopShake runs
  // on every frame and so has to be harmless when repeated.
  if (!level || !level->isPlaying || level->moveCount < 1 || level->moveCount > kHintShakeMoves) return StopShake();
  // playedShakeBooster is not cleared again, so a layout gives the hint once. The flag in
  // UIManager is shared, which keeps a second shake from starting beside one that is running.
  if (!playedShakeBooster && !UIManager::Instance().shakeSelectedBooster) StartRoutine(DoShake(BoosterToSuggest()));
}

void InGameUIOrientationVariable::StopShake() {
  // Clearing the flag ends the loop in DoShake when it next wakes; the picture is put back at
  // once, without waiting for that.
  UIManager::Instance().shakeSelectedBooster = false;
  if (!shakeBoosterImage) return;
  Tweens::Kill(shakeBoosterImage);
  // Emptying the reference makes the following calls return early, so the position is restored
  // once.
  std::exchange(shakeBoosterImage, {})->SetLocalPosition(shakeBoosterOrgPosition);
}

Routine InGameUIOrientationVariable::DoShake(BoosterType boosterType) {
  const int place = PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType);
  // Set before the range check, so that a booster without a button is not tried again on each
  // frame.
  playedShakeBooster = true;
  if (place < 0 || place >= std::ssize(boosterUI)) co_return;
  UIManager::Instance().shakeSelectedBooster = true;
  shakeBoosterImage = boosterUI[place]->itemImage->object();
  // Must be read before the first shake, since StopShake returns the picture to this position.
  shakeBoosterOrgPosition = shakeBoosterImage->LocalPosition();
  while (UIManager::Instance().shakeSelectedBooster) {
    Tweens::ShakePosition(shakeBoosterImage, Vec2(10), 0.6f);
    // The pause of 1.8 to 2.6 seconds outlasts the 0.6 seconds of a shake, so each one starts
    // after the last has ended.
    co_await WaitSeconds(1.8f + Random::Visuals().Range(0.0f, 0.8f));
  }
}

// What was paid for never depends on the flight: boosters are credited before it, and moves even without it.
Routine InGameUIOrientationVariable::BuyEffect(SpawnStringEffectType EffectType, Ref<SceneObject> effTargetObject,
                                               int NumOfItem, ItemEarnedBy earnedBy, bool gameContinue, Vec2 startPos) {
  if (const auto booster = BoosterBoughtWith(EffectType)) {
    PlayerDataManager::Instance().IncreaseBoosterData(*booster, NumOfItem, earnedBy);
  }
  const Ref<SceneObject> effect = SpawnStringEffect::GetSpawnEffectObject(EffectType);
  // Declared out here so that the hold outlives the block that makes it and lasts until the
  // coroutine ends, past the crediting of moves. Without an effect no hold is taken.
  std::optional<BusyHold> flight;
  if (effect)
    flight.emplace(&GameMain::throwingMoveEffectCount,
                   fmt::format("the flight of effect {}", static_cast<int>(EffectType)));
  if (effect) {
    // startPos counts only on digging levels; elsewhere the item starts at the camera's position.
    effect->SetPosition(MapData::main->target == GoalTarget::Digging ? startPos : Camera::Main()->object()->Position());
    co_await FlyItem(effect, effTargetObject);
  } else {
    Log::Error("can't road effect");
  }
  SoundSFX::Play(SFXIndex::IncreaseBooster);
  if (EffectType == SpawnStringEffectType::SuccessBuyMove) {
    // The moves are added before DoGameContinue, so the game goes on with the new count.
    // gameContinue has no effect for other purchases.
    GameMain::main->IncreaseMoveCount(NumOfItem);
    if (gameContinue) GameMain::main->DoGameContinue();
  }
  // Boosters were credited before the flight, but this layout's numbers are refreshed here, when
  // the item has landed.
  UpdateTextBoosterCount();
  ShowArrival(effTargetObject, NumOfItem);
}

Routine InGameUIOrientationVariable::FlyItem(Ref<SceneObject> effect, Ref<SceneObject> target) {
  effect->SetLocalScale(0);
  effect->SetSortingLayer(GameMain::GameEffectSortingLayerID);
  Tweens::Scale(effect, 1.0f, kItemGrowSeconds);
  SoundSFX::Play(SFXIndex::BuyBooster);
  co_await WaitSeconds(kItemGrowSeconds);

  // Read after the growth, so the item heads for where the target is now, not where it was half a
  // second ago.
  const Vec2 landing = GetGameCameraPosition(target);
  const bool portrait = CPanelGameUI::Instance()->IsOrientationPortrait;
  // Each axis has its own easing, which bends the path instead of drawing a straight line. The
  // axis that overshoots changes with the orientation.
  Tweens::MoveX(effect, landing.x, throwEffectTime).SetEase(portrait ? Ease::InOutBack : Ease::InOutCubic);
  Tweens::MoveY(effect, landing.y, throwEffectTime).SetEase(portrait ? Ease::InOutCubic : Ease::InOutBack);
  Tweens::Sequence(effect)
      .Append(Tweens::Scale(effect, 1.18f, throwEffectTime / 2))
      .Append(Tweens::Scale(effect, 0.5f, throwEffectTime / 2));
  // The return is timed to the end of the flight: two scale steps of 0.75 seconds fill the same
  // 1.5 seconds as the moves. After the wait below the effect belongs to the pool again and must
  // not be touched.
  GamePools::PoolGameEffect()->Despawn(effect, throwEffectTime);
  co_await WaitSeconds(throwEffectTime);
}

void InGameUIOrientationVariable::ShowArrival(Ref<SceneObject> target, int count) {
  PlayEffectOn(target, SpawnStringEffectType::UIEffectAddMove, 0.8f);
  const Ref<SceneObject> label = PlayEffectOn(target, SpawnStringEffectType::TextEffectAddStuffs, textTweenTime);
  // The label can be missing from the pool; the purchase is complete by then, so only the text is
  // skipped.
  if (!label) return;
  label->GetInChildren<Text>()->SetText(fmt::format("+{}", count));
  // The rise lasts as long as the label is on loan from the pool.
  Tweens::LocalMoveY(label, 30, textTweenTime).SetRelative().SetEase(Ease::OutBack);
}

}  // namespace Fizzgrove
