// A chip's life from its pool and back. Its fall is in ChipMotion.cpp, its click and hints in ChipHints.cpp.
#include "board/chips/Chip.h"

#include "analytics/InGameEventAnalyticsManager.h"
#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/BlockInterface.h"
#include "board/combinations/BombMixEffect.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/Utils.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/effects/GetBlockEffect.h"

namespace Fizzgrove {

void Chip::Configure(const Properties& properties) {
  AnimationObject::Configure(properties);
  properties.Read("id", id);
  properties.Read("powerId", powerId);
}

void Chip::Awake() {
  move = false;  // Until it is spawned, and counted.
  aniController = Get<Animator>();
  baseBlockAnimatedObject = Find("Body");
}

void Chip::OnSpawned() {
  // Tells this use of the pooled object from earlier ones, so a delayed DestroyAfter can see that
  // its chip has been replaced.
  ++life_;
  movementID = 0;
  // Not 0, so while gravity is on, IsMatchable refuses the chip until its fall has ended.
  velocity = 1;
  canMove = true;
  isMatching = destroing = isCombineBomb = isMuteki = isLockOnCrowMove = false;
  isBouncePlaying = isPlayingClickAnimation = false;
  targetAttakMagicCrow = {};
  SetMoving(true);
  object()->SetLocalScale(1);
  if (baseBlockAnimatedObject) baseBlockAnimatedObject->SetLocalPosition({0, 0});
  Utils::EnableAllSpriteRenderer(object());
}

void Chip::OnDespawned() {
  // A chip being destroyed had its position stored by CommonCrush, which must not be overwritten
  // here. The collect effect uses it later.
  if (!destroing) effectPos = Position();
  StopBounceEffect();
  // Takes a chip that leaves in the middle of a match out of the game's count of matching chips.
  SetIsMatching(false);
  SetMoving(false);
  ParentRemove();
  enteringAt_ = {};
  object()->SetLocalScale(baseScale);
  object()->SetOpacity(1);
  if (const auto sprite = Get<SpriteRenderer>()) sprite->SetColor(Color::White());
  if (baseBlockAnimatedObject) baseBlockAnimatedObject->SetLocalPosition({0, 0});
}

void Chip::OnDisable() {
  // Chips that are switched off once the game has ended count for no quest or event.
  if (!GameMain::main || GameMain::main->isGameEnd) return;
  if (chipType == ChipType::SimpleChip) ReportPop();
  ReportEventCollect();
}

void Chip::ReportPop() const {
  using enum DailyQuestType;
  // No quest asks for green chips.
  constexpr std::optional<DailyQuestType> kQuests[kChipColorCount] = {PopRedCandy,  PopOrangeCandy, PopYellowCandy,
                                                                      std::nullopt, PopBlueCandy,   PopPurpleCandy};
  // The first test also keeps the index inside the table.
  if (!BoardManager::IsInvalidChipID(id) || !kQuests[id]) return;
  Container::Project().Resolve<DailyQuestManager>().SetQuestProgressValue(*kQuests[id], 1);
}

void Chip::ReportEventCollect() const {
  if (id == kNoColor || !ZNTimer::Instance().CheckBlockCollect()) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  const auto& steps = ServerDataTable::Instance().m_dicTableCurrentCollectData;
  const auto step = steps.find(player.GetCollectIdx());
  if (step == steps.end() || step->second.goal_type != id) return;

  ++player._getCollectCnt;
  if (const auto effect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::FXGetBlock)) {
    effect->SetPosition(effectPos);
    effect->Get<GetBlockEffect>()->Init(id);
  }
}

void Chip::ShowCreateEffect() {
  object()->SetLocalScale(baseScale);
  Utils::DisableAllSpriteRenderer(object());
}

void Chip::ShowCreateEffect(bool) { object()->SetLocalScale(baseScale); }

Ref<Slot> Chip::GetSlot() const { return parentSlot ? parentSlot->slot : Ref<Slot>(); }

void Chip::SetIsMatching(bool matching) {
  // Without this, repeated calls with the same value would shift the shared counter. Each chip
  // adds at most 1 to it.
  if (isMatching == matching) return;
  isMatching = matching;
  if (const auto game = GameMain::main) game->matching = std::max(0, game->matching + (matching ? 1 : -1));
}

void Chip::SetMutekiTime(float seconds) {
  isMuteki = true;
  mutekiSetTime = seconds;
  mutekiDurationTime = 0;
}

bool Chip::IsMatchable() const {
  if (id < 0 || destroing || isCombineBomb || !canMove || !GameMain::main) return false;
  // With gravity at 0, the tests for rest and for empty neighbours are skipped.
  if (GameMain::main->gravity == 0) return true;
  if (move || velocity != 0 || !RestsOnHolder()) return false;
  // An empty neighbour that has gravity but no shadow keeps the chip out of matches, even if the
  // chip itself is at rest.
  return std::ranges::none_of(Utils::straightSides, [this](Side side) {
    const Ref<Slot> neighbour = (*parentSlot)[side];
    return neighbour && neighbour->gravity && !neighbour->GetShadow() && !neighbour->GetChip();
  });
}

int Chip::GetPotential(Powerup power) {
  switch (power) {
    case Powerup::None: return 1;
    case Powerup::ColorHBomb: return 5;
    case Powerup::SimpleBomb: return 7;
    case Powerup::RainbowBomb: return 10;
    default: return 0;
  }
}

void Chip::Swap(Side side) {
  const Ref<Slot> neighbour = parentSlot ? (*parentSlot)[side] : nullptr;
  if (neighbour) AnimationAssistant::main->SwapTwoItem(this, neighbour->GetChip(), side);
}

// A hit goes to the cell's block first and then leaves the chip whole, unless the caller ignores
// blocks or the block is already being destroyed. A chip without a cell, or one already on its way
// out, takes no hit.
void Chip::DestroyChip(int fromCrushId, Side, bool ignoreBlockCrush, bool isSpecial) {
  const Ref<Slot> slot = GetSlot();
  if (!destroyable || destroing || isCombineBomb || !slot) return;
  StopBounceEffect();
  if (!ignoreBlockCrush && slot->block && !slot->block->destroying) return slot->block->BlockCrush(fromCrushId, -1);
  // A rainbow bomb is swapped for a mix effect instead of being crushed. This comes before
  // destroing is set, because HideChip would otherwise return at once and leave the bomb in place.
  if (chipType == ChipType::RainbowBomb) return ReplaceByRainbowEffect(fromCrushId);

  destroing = true;
  swapDirection = SwapDiagonalType::None;
  CommonCrush();
  StartRoutine(DestroyChipFunction(isSpecial));
  GameMain::main->PlaySoundBlockRemove();
  InGameEventAnalyticsManager::Instance().OnChipDestroyedEvent(this);
}

void Chip::ReplaceByRainbowEffect(int targetColor) {
  // Cell and position are read before HideChip, since a chip that goes back to its pool loses its
  // link to the cell.
  const Ref<Slot> slot = GetSlot();
  const Vec2 position = Position();
  HideChip();
  const auto spawned =
      SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect, slot->object());
  if (!spawned) return;
  const auto effect = spawned->Get<BombMixEffect>();
  slot->SetChip(effect);
  spawned->SetPosition(position);
  // Gravity passes over a chip that cannot move, so the effect stays in this cell while it plays.
  effect->canMove = false;
  effect->targetId = targetColor;
  effect->StartMixEffect();
}

Routine Chip::DestroyChipFunction(bool) { co_return; }

void Chip::DestroyChip(float delayTime, bool showScoreEffect) {
  LevelRoutines::Run(this, DestroyAfter(delayTime, showScoreEffect));
}

Routine Chip::DestroyAfter(float delayTime, bool showScoreEffect) {
  const int life = life_;
  co_await WaitSeconds(delayTime);
  // The chip may have been pooled and spawned again during the wait. If life_ was 4 and is now 5,
  // the order was meant for the former use and is dropped.
  if (life != life_) co_return;
  // Scored before the destruction, while the chip still has its cell. A chip without one gives no
  // score, and DestroyChip then does nothing.
  if (const Ref<Slot> slot = GetSlot(); slot && showScoreEffect) {
    BoardManager::main->SetScore(slot->x, slot->y, ScoreType::ChipCrushByItemBlock, id);
  }
  DestroyChip();
}

void Chip::HideChip(bool enableCollect) {
  if (destroing) return;
  destroing = true;
  CommonCrush(enableCollect);
  ReturnToPool();
}

void Chip::CommonCrush(bool enableCollect) {
  // A combining chip keeps the place where it began to combine, not the one it has flown to.
  if (!isCombineBomb) effectPos = Position();
  if (enableCollect && id >= 0) GameMain::main->DecreaseCollectCandy(Position(), id);
}

void Chip::CombineBomb(int toX, int toY) {
  if (destroing || isCombineBomb) return;
  CommonCrush();
  // Set only after CommonCrush, which would otherwise not store the position. While it is set,
  // gravity, matches and hits skip the chip. destroing stays false, so that HideChip can still
  // finish the job after the flight.
  isCombineBomb = true;
  Tweens::Move(object(), BoardManager::main->GetSlotPosition(toX, toY), GameMain::BlockDropDelayTime);
  StartRoutine(FinishCombining());
  InGameEventAnalyticsManager::Instance().OnChipDestroyedEvent(this);
}

Routine Chip::FinishCombining() {
  co_await WaitSeconds(GameMain::BlockDropDelayTime);
  // The candy was already counted when combining began, so it is not collected a second time.
  HideChip(false);
}

void Chip::ParentRemove() {
  // The holder may have taken another chip by now, and that one must not be released. The chip's
  // own link is cleared in either case.
  if (parentSlot && parentSlot->chip == this) parentSlot->Release();
  parentSlot = {};
}

// The qualified name reaches the free function, which this method of the same name hides.
void Chip::ReturnToPool() { Fizzgrove::ReturnToPool(object()); }

}  // namespace Fizzgrove
