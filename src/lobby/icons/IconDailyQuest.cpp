/*
 * Opens the quest board and keeps the icon's dot in step with quests that can be completed. It
 * listens for quest changes only while enabled.
 */
#include "lobby/icons/IconDailyQuest.h"

#include "events/quests/DailyQuestManager.h"
#include "events/quests/PopUpDailyQuest.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

Ref<Popup> IconDailyQuest::OpenQuestBoard() {
  // The day change is checked before the popup opens, so the board is not built ahead of that
  // check.
  Inject<DailyQuestManager>()->CheckIsDailyChangeTimeIsFinished(false);
  const Ref<Popup> popup = PopupManager::Instance().Open(PopupType::PopUpDailyQuest);
  // The tab is chosen only if the opened popup really is the quest popup.
  if (const auto quests = popup.As<PopUpDailyQuest>()) quests->OnClickTabBoard();
  return popup;
}

void IconDailyQuest::Awake() {
  InjectableBehaviour::Awake();
  Get<Button>()->onClick.Add({this, &IconDailyQuest::OnClickBtn});
}

void IconDailyQuest::OnEnable() { _gameEventManager->RegisterEvent(this, &IconDailyQuest::OnDailyQueststateChange); }

void IconDailyQuest::OnDisable() { _gameEventManager->UnregisterEvent(this, &IconDailyQuest::OnDailyQueststateChange); }

void IconDailyQuest::UpdateUI() { Require("Dot")->SetActive(Inject<DailyQuestManager>()->HasAbleToCompleteQuest()); }

}  // namespace Fizzgrove
