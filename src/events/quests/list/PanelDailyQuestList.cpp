/*
 * Makes one row for each quest slot in Start and from then on only redraws them, when the panel is
 * enabled and at each quest state event while it stays enabled. Update renews the time left until
 * the next quests.
 */
#include "events/quests/list/PanelDailyQuestList.h"

#include "data/ZNTimer.h"
#include "events/quests/DailyQuestManager.h"
#include "events/quests/list/DailyQuestQuestItem.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {
namespace {

constexpr int kUpdatingSeconds = 60;

}  // namespace

void PanelDailyQuestList::Start() {
  strUpdating = Localized("popup_dailyquestlist_updating");
  _texRemainRefreshTime = Require<Text>("RefreshTimer/Time");
  const Ref<SceneObject> rows = Require("Rows");
  for (int index = 0; index < _dailyQuestManager->GetDailyWrapperCount(); ++index) {
    const auto row = Instantiate<DailyQuestQuestItem>("DailyQuestRow", rows);
    row->object()->name = fmt::format("Quest{}", index + 1);
    row->InIt(index);
    _questItems.push_back(row);
  }
  Update();
}

// Before Start has made the rows, Refresh loops over an empty list and does nothing.
void PanelDailyQuestList::OnEnable() {
  _gameEventManager->RegisterEvent(this, &PanelDailyQuestList::OnStateChanged);
  Refresh();
}

void PanelDailyQuestList::OnDisable() {
  _gameEventManager->UnregisterEvent(this, &PanelDailyQuestList::OnStateChanged);
}

void PanelDailyQuestList::Update() {
  const int seconds = _dailyQuestManager->GetLeftTimeTotalChange();
  // 61 seconds still show as a time; from 60 down the updating text replaces it.
  _texRemainRefreshTime->SetText(seconds > kUpdatingSeconds ? ZNTimer::GetReplaceTime3(seconds) : strUpdating);
}

void PanelDailyQuestList::Refresh() {
  for (const auto& row : _questItems) row->RefreshUI();
}

}  // namespace Fizzgrove
