/*
 * Runs the window around the two quest panels: it switches tabs, keeps the notices up to date and
 * shows short toasts. State lives in the DailyQuestManager; its change event refreshes the notices
 * while the window is enabled. Once a second the window also has the manager end the waits that
 * have run out. A panel that is not closable blocks closing, and the board also blocks a change of
 * tab.
 */
#include "events/quests/PopUpDailyQuest.h"

#include <algorithm>
#include "events/quests/DailyQuestManager.h"
#include "events/quests/PanelDailyQuest.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/SoundSFX.h"
#include "play/popups/PopupGameClear.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kToastSeconds = 2.5f;

// The clear popup's star effects would be drawn over this window.
void RaiseStarEffects(bool raised) {
  for (const Ref<Popup>& popup : PopupManager::Instance().OpenPopups()) {
    if (const auto clear = popup.As<PopupGameClear>()) clear->ActiveObjGetStarEff(raised);
  }
}

}  // namespace

// Killing the earlier sequence first keeps its completion from hiding a toast that has just been
// shown again. The toast grows from nothing within the given seconds, stays for kToastSeconds and
// is then switched off.
void PopUpDailyQuest::Toast::Show(float seconds) {
  sequence.Kill();
  object->SetActive(true);
  object->SetLocalScale(0);
  sequence = Tweens::Sequence(object)
                 .Append(Tweens::Scale(object, 1, seconds).SetEase(Ease::OutBack))
                 .AppendInterval(kToastSeconds)
                 .OnComplete({object, [toast = object] { toast->SetActive(false); }});
}

void PopUpDailyQuest::Toast::Hide() {
  sequence.Kill();
  object->SetActive(false);
}

Ref<PopUpDailyQuest> PopUpDailyQuest::OpenList() {
  // The result may be null, so callers must check it too.
  const auto popup =
      PopupManager::Instance().Open<PopUpDailyQuest>(PopupType::PopUpDailyQuest, {.enableOverlapPopup = true});
  if (popup) popup->OnClicktabList();
  return popup;
}

void PopUpDailyQuest::Awake() {
  Popup::Awake();
  // Both arrays are indexed by Tab, so the board has to come before the list.
  _objectTabBtns = {Require("BoardTab/On"), Require("ListTab/On")};
  _panelDailyQuests = {Require<PanelDailyQuest>("Board"), Require<PanelDailyQuest>("List")};
  _objectBoardNoti = Require("BoardNotice");
  _textBoardPoint = Require<Text>("BoardNotice/Count");
  _objectListNoti = Require("ListNotice");
  maxPointToast_.object = Require("MaxPointToast");
  newMissionToast_.object = Require("NewMissionToast");
  OnClick("BoardTab", {this, &PopUpDailyQuest::OnClickTabBoard});
  OnClick("ListTab", {this, &PopUpDailyQuest::OnClicktabList});
  OnClick("MaxPointToast/Dismiss", {this, &PopUpDailyQuest::OnClickCloseMaxPointToast});
  OnClick("NewMissionToast/Dismiss", {this, &PopUpDailyQuest::OnClickCloseNewMissionToast});
  OnClick("Close", {this, &PopUpDailyQuest::OnClickClose});
}

void PopUpDailyQuest::Start() {
  Popup::Start();
  RefreshNoti();
}

void PopUpDailyQuest::OnEnable() {
  Popup::OnEnable();
  // Paired with the call in OnDisable, so a hidden window does not react to changes.
  _gameEventManager->RegisterEvent(this, &PopUpDailyQuest::OnStateChanged);
  RaiseStarEffects(false);
}

void PopUpDailyQuest::OnDisable() {
  _gameEventManager->UnregisterEvent(this, &PopUpDailyQuest::OnStateChanged);
  RaiseStarEffects(true);
}

void PopUpDailyQuest::Update() {
  secondsSinceTick_ += Time::Delta();
  // The excess over a second is dropped, so ticks come slightly more than a second apart, which is
  // enough for waits counted in seconds.
  if (secondsSinceTick_ < 1) return;
  secondsSinceTick_ = 0;
  EndFinishedWaits();
}

// A panel on show hears of the change from the event bus.
void PopUpDailyQuest::EndFinishedWaits() {
  // The manager answers true only if a quest was drawn anew; otherwise the hidden panels have
  // nothing new to show.
  if (!_dailyQuestManager->CheckIsChangingTimeFinished()) return;
  for (const auto& panel : _panelDailyQuests) {
    if (!panel->object()->ActiveSelf()) panel->Refresh();
  }
}

void PopUpDailyQuest::ShowTab(Tab tab) {
  // Hiding the board would end the bear's walk halfway, with the window still locked.
  if (!_panelDailyQuests[kBoardTab]->IsClosable()) return;
  // Goes through both tabs, so exactly one button and one panel are on afterwards, whichever was
  // on before.
  for (const Tab each : {kBoardTab, kListTab}) {
    _objectTabBtns[each]->SetActive(each == tab);
    SetActive(_panelDailyQuests[each], each == tab);
  }
}

void PopUpDailyQuest::RefreshNoti() {
  _objectBoardNoti->SetActive(_dailyQuestManager->QuestPoint() > 0);
  _textBoardPoint->SetNumber(_dailyQuestManager->QuestPoint());
  _objectListNoti->SetActive(_dailyQuestManager->HasAbleToCompleteQuest());
}

void PopUpDailyQuest::OnClickClose() {
  // Asks the panels before the sound and the closing, so a refused click has no effect at all.
  if (!std::ranges::all_of(_panelDailyQuests, [](const auto& panel) { return panel->IsClosable(); })) return;
  SoundSFX::Play(SFXIndex::PopupOpenEffectLow);
  OnEventClose();
}

}  // namespace Fizzgrove
