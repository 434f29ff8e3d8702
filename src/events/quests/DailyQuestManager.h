#pragma once

#include <optional>
#include <vector>
#include "events/quests/DailyQuestWrapper.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class IGameEventManager;
class TrophyManager;
struct PacketDataDailyQuest;

// Runs the daily quests: one a day from each of five categories. A claimed quest earns a point, points move the bear
// along the quest board, and the board's end pays its rewards. Every change is saved and announced with a
// DailyQuestStateChangeEvent.
class DailyQuestManager : public Object {
 public:
  using DailyQuestWrapper = Fizzgrove::DailyQuestWrapper;
  using DailyQuestServerData = Fizzgrove::DailyQuestServerData;
  using QuestElement = DailyQuestServerData_QuestElement;
  using RewardElement = DailyQuestServerData_RewardElement;
  enum class QuestState { None, Progress, Changing, Finished, Completed };

  // ---- Loading and saving. The first quests are drawn once both the table and the player's record are there.
  void LoadData(const PacketDataDailyQuest& table);
  void LoadDailyQuestData();
  void SaveDailyQuestData() const;
  void SetLastTotalChangeDate();
  void SetPopUpAppeared();

  // ---- Queries
  const std::optional<DailyQuestServerData>& ServerData() const { return _serverData; }
  int QuestPoint() const { return _questPoint; }
  int BearField() const { return _bearFiled; }
  std::vector<RewardElement> RewardElements() const;
  const std::vector<DailyQuestWrapper>& DailyQuestWrappers() const { return _dailyQuestWrappers; }
  DateTime LastTotalChangeTime() const { return _lastTotalChangeTime; }
  DateTime LastPopUpAppearTime() const { return _lastPopUpAppearTime; }
  int GetDailyWrapperCount() const { return static_cast<int>(_dailyQuestWrappers.size()); }
  DailyQuestWrapper& GetDailyQuestWrapper(int index) { return _dailyQuestWrappers.at(index); }
  static QuestState GetQuestState(const DailyQuestWrapper& quest);
  int GetNumAbleToCompleteQuest() const;
  bool HasAbleToCompleteQuest() const { return GetNumAbleToCompleteQuest() > 0; }
  // Whether a change may still be requested today.
  bool AbleToDeleteMission() const;
  // Seconds until local midnight.
  int GetLeftTimeTotalChange() const;

  // ---- Progress and claims
  void SetQuestProgressValue(DailyQuestType questType, int amount = 1);
  // Shows the toast of a quest that was finished meanwhile, if this is its moment.
  void CheckDailyQuestClearAlert(DailyQuestAlertType moment);
  // The caller checks the quest's state and the limit of points.
  bool CompleteQuest(DailyQuestWrapper& quest);

  // ---- Changing a quest. A change that has nothing to draw costs nothing, and leaves the quest in place.
  void RequestChangeQuest(DailyQuestWrapper& quest);
  // False when the player lacks the coins.
  bool ChangeQuestByCoin(DailyQuestWrapper& quest);
  void ChangeQuestByAd(DailyQuestWrapper& quest, Action<bool> onAnswer);
  // Both answer whether any quest was drawn anew.
  bool CheckIsChangingTimeFinished();
  bool CheckIsDailyChangeTimeIsFinished(bool isForce = false);

  // ---- The board
  // Spends the points, but stops at the board's end. Answers the number of fields moved.
  int MoveBearPosition();
  void GetQuestBoardReward();

  // ---- Drawing
  // Null when the category has no quest that this player can finish.
  const QuestElement* PickDailyQuest(int category) const;
  void InitializeDailyQuestWrapper();
  void RenewDataByDaily();

 private:
  std::vector<const QuestElement*> Candidates(int category) const;
  void EndChange(DailyQuestWrapper& quest);
  // Calls off the change of a quest that has no successor; true if it did.
  bool CallOffHopelessChange(DailyQuestWrapper& quest);
  void OnChangeAdClosed(int index, bool watched);
  void Announce();
  void AnnounceAndSave();

  Inject<IGameEventManager> _gameEventManager;
  Inject<TrophyManager> _trophyManager;
  std::optional<DailyQuestServerData> _serverData;
  std::vector<DailyQuestWrapper> _dailyQuestWrappers;
  std::optional<DailyQuestWrapper> _alertDailyQuestWrapper;  // The finished quest whose toast is still to show.
  bool _isRecordLoaded = false;
  int _questPoint = 0;
  int _bearFiled = 0;
  int _dailyMissionChangeNum = 0;
  DateTime _lastTotalChangeTime = Clock::Now();
  DateTime _lastPopUpAppearTime = Clock::Now();
};

}  // namespace Fizzgrove
