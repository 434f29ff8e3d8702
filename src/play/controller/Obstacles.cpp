/*
 * Lets the board's obstacles act and frees the figures buried under them. Routines such as those
 * for crows and slimes wait until the board is at rest, then work through a copy of the board's
 * block list. Where a further wait depends on the outcome, a counter in GameMain is set to zero
 * first and read after the blocks or chips have acted. Figures take another path: a check of one
 * cell finds the whole area and starts the animation once nothing covers it.
 */
#include "analytics/InGameEventAnalyticsManager.h"
#include "board/blocks/NumberChocolateBlock.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/creatures/Crow.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/SimpleChip.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr float kAfterCrowsSeconds = 0.1f;
constexpr float kCrowSpellSeconds = 0.4f;
constexpr float kDropsAllowedSeconds = 0.1f;
constexpr float kChameleonSeconds = 0.8f;
constexpr float kTurnBannerSeconds = 0.1f;
constexpr float kFigureRisesSeconds = 1;
constexpr float kFigureSwellDelaySeconds = 0.1f;

// A copy, because what is done to one block may take others off the board's list.
template <class T>
std::vector<Ref<T>> Living(std::vector<Ref<T>> blocks) {
  // Only refs that are null now are removed. A caller that waits between blocks must test each one
  // again.
  std::erase_if(blocks, [](Ref<T> block) { return !block; });
  return blocks;
}

bool HaveFactoriesFinished() {
  // A missing factory, or an empty list, counts as finished.
  return std::ranges::all_of(BoardManager::main->listCandyFactory,
                             [](Ref<CandyFactory> factory) { return !factory || factory->completeBombCandyFactory; });
}

bool CoversFigure(Ref<Slot> slot) {
  const IBlockType block = slot->block ? slot->block->blockType : IBlockType::None;
  // This works only while all the SpriteDrink values lie between these two in IBlockType.
  return slot->IsExistRockCandy() || MapData::IsBlockTypeIncludingChip(block) ||
         IsBetween(block, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3);
}

}  // namespace

Routine GameMain::DoMoveCrow() {
  magicalCrowHitCount = 0;
  co_await WaitStill();
  const std::vector<Ref<Crow>> crows = Living(BoardManager::main->listCrowBlock);
  if (isGameResult || crows.empty()) co_return;
  {
    // The braces end the pause before WaitSettled, so that wait runs on a released board.
    const BoardPause pause(BoardPause::kFreeze);
    for (const Ref<Crow> crow : crows) crow->MoveCrow();
    co_await WaitSeconds(CrowMovingTime + kAfterCrowsSeconds);
    if (magicalCrowHitCount > 0) co_await WaitSeconds(kCrowSpellSeconds);
    SlotGravity::Reshading();
  }
  co_await WaitSettled();
}

// Full factories throw only while this window is open.
Routine GameMain::DoBombCandyFactory() {
  if (HaveFactoriesFinished()) co_return;
  canBombCandyFactory = true;
  completeBombCandyFactory = false;
  // The window closes only when the factories are done and the board can wait as well; both flags
  // then change together.
  co_await WaitUntil([this] { return HaveFactoriesFinished() && CanIWait(); });
  canBombCandyFactory = false;
  completeBombCandyFactory = true;
}

// The bags hold their fire in a turn in which a jail was broken.
Routine GameMain::DoShotPastryBag() {
  co_await WaitSettled();
  co_await Utils::WaitFor([this] { return CanIGravity(); }, kDropsAllowedSeconds);
  const std::vector<Ref<PastryBag>> bags = Living(BoardManager::main->listPastryBag);
  std::vector<RoutineHandle> shots;
  for (const Ref<PastryBag> bag : bags) {
    // A frame passes between the shots, so a bag may be gone or the game over by its turn. The
    // shots may overlap and are all awaited below.
    if (bag && canMakeChocolateJail && !isGameResult) shots.push_back(StartRoutine(bag->ShotChocolate()));
    co_await NextFrame();
  }
  for (const RoutineHandle shot : shots) co_await shot;
  // Raised again even if there were no bags, so the hold lasts for one run of this routine.
  canMakeChocolateJail = true;
}

Routine GameMain::DoBreedingSlime() {
  co_await WaitSettled();
  const std::vector<Ref<GreenSlimeParent>> slimes = Living(BoardManager::main->listSlime);
  for (const Ref<GreenSlimeParent> slime : slimes) {
    // The milk may have reached the exit meanwhile, and the board would be taken away under the growing slime.
    if (slime && !isGameResult && !isConnectedMarzipath) slime->Breeding();
    co_await NextFrame();
  }
}

Routine GameMain::DoChameleonChangeColor() {
  co_await WaitSettled();
  if (isGameResult || !HasBoard()) co_return;
  {
    const BoardPause pause;
    chameleonColorChanged = 0;
    for (const Ref<Slot> slot : LiveSlots()) {
      if (const Ref<SimpleChip> chip = slot->GetChip().As<SimpleChip>()) chip->DoDynamic();
    }
    // There is nothing to watch if no chip changed its colour.
    if (chameleonColorChanged > 0) co_await WaitSeconds(kChameleonSeconds);
  }
  co_await NextFrame();
  co_await WaitSettled();
}

Routine GameMain::ShowChangeTurnUI(VSTurn newTurnPlayer) {
  if (newTurnPlayer == VSTurn::CPU) co_await WaitSeconds(kTurnBannerSeconds);
}

void GameMain::ActiveNumberChocolate(int inOrder) {
  for (const Ref<NumberChocolateBlock> block : Living(BoardManager::main->listNumberChocolate)) {
    block->ActiveNumberChocolate(inOrder);
  }
}

void GameMain::CheckRescueGingerMan(int x, int y) {
  BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  const RescueGingerManSize size = data.rescueGinerManSize.ValueOr(x, y);
  if (size == RescueGingerManSize::Null) return;

  // The sub-positions say how far the cell lies right of and below the top left corner: cell (5,
  // 4) with (1, 2) belongs to a figure at (4, 6).
  const BoardArea grave{{x - data.rescueGingerManSubPosX(x, y), y + data.rescueGingerManSubPosY(x, y)},
                        Utils::GetRescueGingerManSizeWidth(size),
                        Utils::GetRescueGingerManSizeHeight(size)};
  const bool isCovered = std::ranges::any_of(
      LiveSlots(), [&grave](Ref<Slot> slot) { return grave.Contains(slot->Cell()) && CoversFigure(slot); });
  if (isCovered || !board.GetSlot(grave.topLeft)) return;
  // Extracting takes the figure off the map, so a check of another of its cells cannot free it
  // twice.
  if (const auto figure = board.ObjRescueGingerMan.extract(grave.topLeft)) {
    StartRoutine(AnimateRescueGingerManObject(figure.mapped(), size));
  }
}

Routine GameMain::AnimateRescueGingerManObject(Ref<SceneObject> objBear, RescueGingerManSize size) {
  constexpr CollectBlockType kGoal = CollectBlockType::RescueGingerMan;
  if (!objBear) co_return;
  // Paired with ThrowCollectItem after the wait; a missing object has left above, so neither call
  // is made for it.
  PrevThrowCollectItem(kGoal);
  // A figure 2 wide and 1 high lies down; a square one does not.
  const bool liesDown = Utils::GetRescueGingerManSizeWidth(size) > Utils::GetRescueGingerManSizeHeight(size);
  if (const Ref<Animator> animator = objBear->GetInChildren<Animator>())
    animator->SetTrigger(liesDown ? "Rotation" : "NoRotation");
  Utils::SetLayers(objBear, GameEffectSortingLayerID);
  SoundSFX::Play(SFXIndex::GingerManRemove);
  if (IsCollectTarget(kGoal)) InGameEventAnalyticsManager::Instance().OnObjectivesCollected();

  co_await WaitSeconds(kFigureRisesSeconds);
  ThrowCollectItem(objBear, kGoal, kFigureSwellDelaySeconds);
}

}  // namespace Fizzgrove
