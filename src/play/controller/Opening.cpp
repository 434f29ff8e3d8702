// What happens between the start banner and the first move: tutorials, the first board step and the gifts.

#include "analytics/AppEventManager.h"
#include "board/ContentAssistant.h"
#include "board/blocks/BlockInterface.h"
#include "board/spawn/SpawnStringEffectType.h"
#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/SoundSFX.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/CPanelGameUI.h"
#include "play/popups/PopupGameMessageStart.h"
#include "play/popups/PopupLiteTutorial.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

constexpr int kGiftMoves = 3;
constexpr int kLossesForRainbow = 10;
constexpr int kWingTutorialLevel = 3;
constexpr int kWingTutorialPage = 7;
constexpr float kRoadOpeningSeconds = 1;
constexpr float kGiftEffectSeconds = 2;
constexpr float kGiftPauseSeconds = 1;

// The place in the array below is the pre-booster's slot in PlayerDataManager and in the event
// sent for it. The buffs are given in turn, so one listed twice yields two specials.
struct PreBoosterGift {
  DailyQuestType quest;
  std::vector<int> buffs;
};

// By pre-booster slot.
const std::array<PreBoosterGift, 3> kPreBoosterGifts{{
    {DailyQuestType::UseOutGameItemMoveplus, {GameMain::kBuffMoves}},
    {DailyQuestType::UseOutGameItemStripedCandy, {GameMain::kBuffHBomb, GameMain::kBuffVBomb}},
    {DailyQuestType::UseOutGameItemJellyBomb, {GameMain::kBuffBomb, GameMain::kBuffBomb}},
}};

Powerup SpecialOfBuff(int buffID) {
  switch (buffID) {
    case GameMain::kBuffHBomb: return Powerup::ColorHBomb;
    case GameMain::kBuffVBomb: return Powerup::ColorVBomb;
    case GameMain::kBuffBomb: return Powerup::SimpleBomb;
    case GameMain::kBuffRainbow: return Powerup::RainbowBomb;
    case GameMain::kBuffChip2x2: return Powerup::Chip2x2;
    // kBuffMoves ends up here too, but playWithBuffItems deals with it before asking.
    default: return Powerup::None;
  }
}

Ref<Slot> RandomUncoveredPlainChip() {
  std::vector<Ref<Slot>> slots = LiveSlots();
  std::erase_if(slots, [](Ref<Slot> slot) {
    return !HoldsPlainChip(slot) || (slot->block && MapData::IsBlockTypeIncludingChip(slot->block->blockType));
  });
  // Null when no such chip is left; the gift is then skipped.
  return slots.empty() ? Ref<Slot>() : Random::Rules().Pick(slots);
}

// The pages follow each other, because the popup manager holds only one popup of a kind at a time.
void ShowTutorials(std::vector<int> pages) {
  if (pages.empty()) return;
  const int page = pages.front();
  // Removed before the lambda copies the list, so each closing opens what is left: pages 4 and 7
  // open 4 with {7} to follow, then 7 with none, and the next call returns at once.
  pages.erase(pages.begin());
  const auto popup = PopupManager::Instance().Open<PopupLiteTutorial>(
      PopupType::PopupLiteTutorial, {.actionCloseEvent = {GameMain::main, [pages] { ShowTutorials(pages); }}});
  if (popup) popup->SetData(page);
}

std::vector<int> TutorialsOfLevel(int level) {
  std::vector<int> pages;
  const int listed = ServerDataTable::Instance().GetTutorialIndex(level);
  if (listed != -1) pages.push_back(listed);
  // On level 3 a listed page 2 gives 2 and 7, while a listed page 7 is shown once.
  if (level == kWingTutorialLevel && listed != kWingTutorialPage) pages.push_back(kWingTutorialPage);
  return pages;
}

}  // namespace

void GameMain::OnMessageStartCompleted() {
  CPanelGameUI::Instance()->UpdateTextBoosterCount();
  ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
  if (IsMode(GoalTarget::Jelly)) {
    BoardManager::main->GenerateJellyFirst();
    BoardManager::main->GenerateEmptyTile();
  }
  const bool isRoad = IsMode(GoalTarget::Marzipath);
  // With isPlaying off, FindingSolutionsRoutine looks for no matches outside bonus time.
  if (isRoad) isPlaying = false;
  // The routine waits a frame before it does anything, so the tutorials and the gift below come
  // before the first board step.
  StartRoutine(firstDyanmicBoard(isRoad ? kRoadOpeningSeconds : 0));

  ShowTutorials(TutorialsOfLevel(MapData::main->gid));
  // Reads and clears the flag in one step, so the moves are given once.
  if (std::exchange(rewardMove3ByADStart, false)) {
    CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, kGiftMoves);
  }
}

Routine GameMain::firstDyanmicBoard(float delayTime) {
  co_await NextFrame();
  co_await waitDynamicBoard(true, delayTime);

  if (std::exchange(PopupGameMessageStart::GetMoveCountByAD, false)) co_await playWithBuffItems(kBuffMoves, kGiftMoves);
  co_await ApplyPreBoosters();
  // Only exactly ten losses count; with eleven the gift does not come again.
  if (PlayerDataManager::Instance().lastLevelStreakFailCount == kLossesForRainbow) {
    co_await playWithBuffItems(kBuffRainbow);
  }
  // Both flags change only after the last gift, as a gift waits for the board to settle and may
  // put a new special on it.
  isTurnResultEnd = true;
  isFirstBoardSetting = false;
}

Routine GameMain::ApplyPreBoosters() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (int slot = 0; slot < std::ssize(kPreBoosterGifts); ++slot) {
    if (!player.runPreBooster[slot]) continue;
    dailyQuestManager_->SetQuestProgressValue(kPreBoosterGifts[slot].quest);
    // Awaited one by one, so the second special is placed on a board that already holds the first
    // and picks a chip that is still plain.
    for (const int buff : kPreBoosterGifts[slot].buffs) co_await playWithBuffItems(buff, kGiftMoves);
    AppEventManager::Instance().SendAppEventPreBoosterUsed(MapData::main->gid, slot);

    int& stock = player.BoosterCount[PlayerDataManager::enablePreBoosterIndexes[slot]];
    // One piece is spent per slot, however many buffs it gave, and none while isPreBoosterTime is
    // set. That flag must be read here, as the next line clears it.
    if (!player.isPreBoosterTime[slot]) stock = std::max(stock - 1, 0);
    player.runPreBooster[slot] = player.isPreBoosterTime[slot] = false;
    player.SaveBoosterData();
  }
}

Routine GameMain::playWithBuffItems(int buffID, int moves) {
  co_await WaitSettled();
  if (!HasBoard()) co_return;
  if (buffID == kBuffMoves) {
    CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves);
    co_return;
  }
  const Powerup special = SpecialOfBuff(buffID);
  const Ref<Slot> slot = special == Powerup::None ? Ref<Slot>() : RandomUncoveredPlainChip();
  if (!slot) co_return;

  BoardManager::main->AddPowerup(slot->x, slot->y, special);
  SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
  // The effect lives 2 seconds but the routine goes on after 1, so the next gift may start while
  // it still shows.
  Destroy(ContentAssistant::main->GetItem("Eff_DB_booster", slot->Position()), kGiftEffectSeconds);
  co_await WaitSeconds(kGiftPauseSeconds);
}

}  // namespace Fizzgrove
