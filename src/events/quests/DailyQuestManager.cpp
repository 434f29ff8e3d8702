/*
 * Runs the player's daily quests, one place for each category, and the board on which the bear
 * moves. The server's table and the saved record arrive separately, and the first quests are drawn
 * once both are there. Progress comes in by quest type; a claim pays the reward and adds a quest
 * point, and MoveBearPosition turns points into steps. A quest can be swapped by waiting, by coin
 * or by ad, and all three end in EndChange, which draws by weight from the rows of the same
 * category. Changes are written to the prefs and announced as an event.
 */
#include "events/quests/DailyQuestManager.h"

#include <algorithm>
#include "ads/AdNetworkManager.h"
#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/DailyMark.h"
#include "events/Wallet.h"
#include "events/quests/DailyQuestConstants.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "net/NetworkManager.h"
#include "net/TableRows.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr const char* kPointKey = "DailyQuestPoint";
constexpr const char* kBearFieldKey = "DailyQuestBearFiled";
constexpr const char* kQuestsKey = "DailyQuestLists";
constexpr const char* kChangeCountKey = "DailyMissionChangeNum";
constexpr const char* kLastDrawKey = "DailyQuestTotalChange";
constexpr const char* kLastPopupKey = "DailyQuestDailyAppear";

DailyQuestServerData FromTable(const PacketDataDailyQuest& table) {
  DailyQuestServerData data;
  data.DailyQuestChangeCount = table.DAILY_QUEST_CHANGE_COUNT;
  for (const auto& row : table.DAILY_QUEST) {
    // Filled by position, so the order here must match the order of QuestElement's fields.
    data.QuestElements.push_back({row.id, row.quest_category, DailyQuestType{row.quest_type}, row.quest_name_key,
                                  row.quest_amount, ServerItemIndex{row.reward_type}, row.reward_amount, row.ratio});
  }
  for (const auto& row : table.REWARD) {
    data.RewardElements.push_back({row.id, ServerItemIndex{row.reward_type}, row.reward_amount});
  }
  return data;
}

}  // namespace

// ---- Loading and saving

void DailyQuestManager::LoadData(const PacketDataDailyQuest& table) {
  // Replaces the rows that Candidates points into, so its pointers must not be kept beyond this.
  _serverData = FromTable(table);
  // Waits for the record, since a draw before that would not know of saved quests.
  // LoadDailyQuestData makes the same test, so either may come first. Quests already held stay
  // when a new table arrives.
  if (_isRecordLoaded && _dailyQuestWrappers.empty()) InitializeDailyQuestWrapper();
}

void DailyQuestManager::LoadDailyQuestData() {
  const PrefSpace& prefs = Prefs::Plain();
  _questPoint = prefs.GetInt(kPointKey);
  // Keeps the bear on fields 0 to 24, so that at least one step is left to the end of the board.
  _bearFiled = std::clamp(prefs.GetInt(kBearFieldKey), 0, DailyQuestConstants::BoardFieldNum - 1);
  using Quests = std::vector<DailyQuestWrapper>;
  // Text that cannot be parsed gives an empty list, which leads to a fresh draw just as a new
  // player's does.
  _dailyQuestWrappers = Json::Parse<Quests>(prefs.GetString(kQuestsKey, "[]")).value_or(Quests());
  _dailyMissionChangeNum = prefs.GetInt(kChangeCountKey);
  _lastTotalChangeTime = DailyMark::Load(kLastDrawKey);
  _lastPopUpAppearTime = DailyMark::Load(kLastPopupKey);
  _isRecordLoaded = true;
  if (_serverData && _dailyQuestWrappers.empty()) InitializeDailyQuestWrapper();
}

// The two day marks are not written here; DailyMark handles them in SetLastTotalChangeDate and
// SetPopUpAppeared.
void DailyQuestManager::SaveDailyQuestData() const {
  PrefSpace& prefs = Prefs::Plain();
  prefs.SetInt(kPointKey, _questPoint);
  prefs.SetInt(kBearFieldKey, _bearFiled);
  prefs.SetString(kQuestsKey, Json::Write(_dailyQuestWrappers));
  prefs.SetInt(kChangeCountKey, _dailyMissionChangeNum);
}

void DailyQuestManager::SetLastTotalChangeDate() { _lastTotalChangeTime = DailyMark::SetToNow(kLastDrawKey); }

void DailyQuestManager::SetPopUpAppeared() {
  _lastPopUpAppearTime = DailyMark::SetToNow(kLastPopupKey);
  NetworkManager::Instance().SyncUserDataToServer();
}

void DailyQuestManager::Announce() { _gameEventManager->Fire(DailyQuestStateChangeEvent()); }

void DailyQuestManager::AnnounceAndSave() {
  SaveDailyQuestData();
  Announce();
}

// ---- Queries

std::vector<DailyQuestManager::RewardElement> DailyQuestManager::RewardElements() const {
  return _serverData ? _serverData->RewardElements : std::vector<RewardElement>();
}

// The order of the tests matters. A claimed quest still has its full progress, so Completed comes
// first, and a quest at 5 of 5 is Finished even while a change is pending.
DailyQuestManager::QuestState DailyQuestManager::GetQuestState(const DailyQuestWrapper& quest) {
  if (quest.isCompleted) return QuestState::Completed;
  if (quest.progress >= quest.questAmount) return QuestState::Finished;
  return quest.isRequestChange ? QuestState::Changing : QuestState::Progress;
}

int DailyQuestManager::GetNumAbleToCompleteQuest() const {
  return static_cast<int>(std::ranges::count_if(_dailyQuestWrappers, [](const DailyQuestWrapper& quest) {
    // Empty places are left out first, because 0 of 0 would pass as Finished.
    return !quest.IsEmpty() && GetQuestState(quest) == QuestState::Finished;
  }));
}

bool DailyQuestManager::AbleToDeleteMission() const {
  // RequestChangeQuest adds to this count but leaves the test to its caller. The daily draw sets
  // it back to 0.
  return _serverData && _dailyMissionChangeNum < _serverData->DailyQuestChangeCount;
}

int DailyQuestManager::GetLeftTimeTotalChange() const {
  // Counts to the coming midnight: at 22:30 that is 5400 seconds.
  return StoredTime::SecondsUntil(Clock::Now().Date().AddDays(1));
}

// ---- Progress and claims

void DailyQuestManager::SetQuestProgressValue(DailyQuestType questType, int amount) {
  const auto quest = std::ranges::find(_dailyQuestWrappers, questType, &DailyQuestWrapper::questType);
  if (quest == _dailyQuestWrappers.end()) return;
  const bool wasOpen = quest->progress < quest->questAmount;
  // The amount is added to the progress so far, and a sum too large for an int stops at the limit
  // instead of wrapping round.
  quest->progress = SaturatingAdd(quest->progress, amount);
  // One alert can wait at a time, and the lower type value wins: a waiting type 2 is kept against
  // type 3, while a waiting type 3 gives way to type 2.
  const bool isOutranked = _alertDailyQuestWrapper && _alertDailyQuestWrapper->questType < questType;
  // True only on the step that reaches the goal. With a goal of 5, going from 4 to 6 raises the
  // alert, and going on from 6 to 7 does not.
  if (wasOpen && quest->progress >= quest->questAmount && !isOutranked) _alertDailyQuestWrapper = *quest;
  AnnounceAndSave();
}

void DailyQuestManager::CheckDailyQuestClearAlert(DailyQuestAlertType moment) {
  if (!_alertDailyQuestWrapper) return;
  // A trophy quest waits for the trophy's own animation on the map.
  const bool isTrophyQuest = _alertDailyQuestWrapper->questType == DailyQuestType::CollectTrophy;
  const auto ownMoment = isTrophyQuest ? DailyQuestAlertType::Trophy : DailyQuestAlertType::InGame;
  // RewardAds lets through either kind. At a moment that does not fit, the alert is kept for a
  // later call.
  if (moment != ownMoment && moment != DailyQuestAlertType::RewardAds) return;
  UIManager::Instance().ShowDailyQuestAlert(*_alertDailyQuestWrapper);
  _alertDailyQuestWrapper.reset();
}

// The quest must be the element in _dailyQuestWrappers, not a copy, since the save writes that
// list. The same goes for the methods below that take a quest.
bool DailyQuestManager::CompleteQuest(DailyQuestWrapper& quest) {
  quest.isCompleted = true;
  PlayerDataManager::Instance().RewardServerItem(quest.rewardType, quest.rewardAmount, ItemEarnedBy::DailyQuest);
  ++_questPoint;
  AnnounceAndSave();
  return true;
}

// ---- Changing a quest

void DailyQuestManager::RequestChangeQuest(DailyQuestWrapper& quest) {
  // Tested first, so that a change with nothing to draw uses up none of the day's changes.
  if (CallOffHopelessChange(quest)) return;
  quest.isRequestChange = true;
  // Starts the wait; the quest is replaced when CheckIsChangingTimeFinished finds it over. A
  // request at 10:00 is due at 14:00.
  quest.changeLeftTime = Clock::Now().AddHours(DailyQuestConstants::SlotChangeCoolTimeHour);
  ++_dailyMissionChangeNum;
  AnnounceAndSave();
}

bool DailyQuestManager::ChangeQuestByCoin(DailyQuestWrapper& quest) {
  // Returns true with no coin spent, so true does not prove that the quest was replaced. The test
  // has to come before the payment, or a coin could go on an empty draw.
  if (CallOffHopelessChange(quest)) return true;
  if (!Wallet::TrySpend(DailyQuestConstants::SlotChangeGoldPrice, CoinCategory::DailyQuest, {.gid = 0})) return false;
  EndChange(quest);
  AnnounceAndSave();
  return true;
}

void DailyQuestManager::ChangeQuestByAd(DailyQuestWrapper& quest, Action<bool> onAnswer) {
  if (CallOffHopelessChange(quest)) return onAnswer(false);
  // The ad closes later, when a reference into the vector might no longer hold, so the callback
  // keeps the index. The subtraction needs a quest that lies in this vector.
  const int index = static_cast<int>(&quest - _dailyQuestWrappers.data());
  const auto answer = [this, index, onAnswer](bool watched) {
    // The new quest is drawn and saved before the caller hears the answer, so it can show the
    // result at once.
    OnChangeAdClosed(index, watched);
    onAnswer(watched);
  };
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::DailyQuestChange, AdAccessedBy::DailyQuestChange,
                                            {this, answer});
}

void DailyQuestManager::OnChangeAdClosed(int index, bool watched) {
  if (watched) {
    EndChange(GetDailyQuestWrapper(index));
    CheckDailyQuestClearAlert(DailyQuestAlertType::InGame);
    AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::DailyQuestChange);
  } else {
    AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::DailyQuestChange);
  }
  AnnounceAndSave();
}

// Does not save, so that callers which replace several quests can save once at the end.
void DailyQuestManager::EndChange(DailyQuestWrapper& quest) {
  quest.isRequestChange = false;
  quest.SetData(PickDailyQuest(quest.questCategory));
}

// True means that the category has no row to draw, that a pending change was dropped and saved,
// and that the caller must stop.
bool DailyQuestManager::CallOffHopelessChange(DailyQuestWrapper& quest) {
  if (!Candidates(quest.questCategory).empty()) return false;
  quest.isRequestChange = false;
  AnnounceAndSave();
  return true;
}

bool DailyQuestManager::CheckIsChangingTimeFinished() {
  bool changed = false;
  for (DailyQuestWrapper& quest : _dailyQuestWrappers) {
    if (!quest.isRequestChange || quest.ChangeLeftTimeValue() > 0) continue;
    EndChange(quest);
    changed = true;
  }
  // One save and one event cover all the quests whose wait ended in this call.
  if (changed) AnnounceAndSave();
  return changed;
}

bool DailyQuestManager::CheckIsDailyChangeTimeIsFinished(bool isForce) {
  // After a draw the mark holds the present day, so further calls on that day do nothing unless
  // forced.
  if (!isForce && !AppEventCommonParameters::IsDifferentDay(_lastTotalChangeTime)) return false;
  RenewDataByDaily();
  SetLastTotalChangeDate();
  // RenewDataByDaily has saved already, so announcing is enough.
  Announce();
  return true;
}

// ---- The board

int DailyQuestManager::MoveBearPosition() {
  // Stops at the end of the board, so one call finishes at most one lap. From field 22 with 5
  // points the bear takes 3 steps, returns to field 0 and earns the board's reward; 2 points
  // remain for the next call.
  const int steps = std::clamp(_questPoint, 0, DailyQuestConstants::BoardFieldNum - _bearFiled);
  _questPoint -= steps;
  _bearFiled += steps;
  if (_bearFiled == DailyQuestConstants::BoardFieldNum) {
    _bearFiled = 0;
    GetQuestBoardReward();
  }
  SaveDailyQuestData();
  if (steps > 0) Announce();
  return steps;
}

void DailyQuestManager::GetQuestBoardReward() {
  // Pays the whole reward list, and nothing while there is no table.
  for (const RewardElement& reward : RewardElements()) {
    PlayerDataManager::Instance().RewardServerItem(reward.rewardType, reward.rewardAmount, ItemEarnedBy::DailyQuest);
  }
  AppEventManager::Instance().SendAppEventDailyQuestCurrencyEarned();
}

// ---- Drawing

std::vector<const DailyQuestManager::QuestElement*> DailyQuestManager::Candidates(int category) const {
  // Leaves out quests that the player has no way to finish: a row asking for 5 trophies is dropped
  // when 4 can still be had, and hard mode rows are dropped once AllLevelCleared is set.
  const auto canBeFinished = [this](const QuestElement& row) {
    if (row.questType == DailyQuestType::CollectTrophy)
      return row.questAmount <= _trophyManager->GetAcquireAbleTrophyNum();
    return row.questType != DailyQuestType::HardModeReward || !PlayerDataManager::Instance().AllLevelCleared;
  };
  std::vector<const QuestElement*> rows;
  // No table looks the same as no fitting row, so CallOffHopelessChange drops changes in this case
  // too.
  if (!_serverData) return rows;
  for (const QuestElement& row : _serverData->QuestElements) {
    if (row.questCategory == category && canBeFinished(row)) rows.push_back(&row);
  }
  return rows;
}

const DailyQuestManager::QuestElement* DailyQuestManager::PickDailyQuest(int category) const {
  const auto rows = Candidates(category);
  int total = 0;
  for (const QuestElement* row : rows) total += row->ratio;
  // A draw of 0 goes to the first row, even one without weight.
  int draw = Random::Rules().Range(0, total);
  // Takes the weights off the draw until it is used up. With ratios 20, 30 and 50, a draw of 20
  // picks the first row, 21 to 50 the second and 51 upwards the third.
  for (const QuestElement* row : rows) {
    draw -= row->ratio;
    if (draw <= 0) return row;
  }
  // Reached when there are no rows, as the weights of a filled list use up the draw.
  return nullptr;
}

// Appends without clearing, so the list must be empty; both callers test that.
void DailyQuestManager::InitializeDailyQuestWrapper() {
  for (int category = 1; category <= DailyQuestConstants::CategoryCount; ++category) {
    DailyQuestWrapper& quest = _dailyQuestWrappers.emplace_back();
    quest.questCategory = category;  // Even with nothing to draw today, so that a later table can fill the place.
    quest.SetData(PickDailyQuest(category));
  }
}

void DailyQuestManager::RenewDataByDaily() {
  // Replaces every quest, whatever its state, and drops pending changes. Quest points and the
  // bear's field carry over to the new day.
  for (DailyQuestWrapper& quest : _dailyQuestWrappers) EndChange(quest);
  _dailyMissionChangeNum = 0;
  SaveDailyQuestData();
}

}  // namespace Fizzgrove
