/*
 * Keeps the open popups on a stack and the requests that wait in a queue. Open pushes a window and
 * makes it current; Close pops the top one, then either returns to the popup below or goes idle
 * and takes the next request. CurrentPopup and its type follow the top of the stack, so a change
 * to the stack has to be followed by MakeCurrent or BecomeIdle. While CloseAllPopup runs, a flag
 * keeps new windows from opening.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "ui/PopupList.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/UITweenList.h"

namespace Fizzgrove {
namespace {

bool HasTemplateElseLog(PopupType type) {
  if (!PopupList::GetPopup(type).empty()) return true;
  Log::Error("The popup {} has no template.", ToString(type));
  return false;
}

}  // namespace

void PopupManager::Configure(const Properties& properties) {
  properties.Read("PrefabCombinationBG", PrefabCombinationBG);
}

void PopupManager::Awake() {
  PopupCamera = Require<Camera>("PopupCamera");
  ParentPopupGroup = Require("PopupGroup");
  ObjBackBlocking = Require("Blocker");
  ObjBackBlocking->Get<EventTrigger>()->onClick.Add({this, [this](const PointerEvent&) {
                                                       // The flag is read at each press, so this one
                                                       // handler serves whichever popup is on top.
                                                       if (blockerCloses_) OnPressBlocker();
                                                     }});
  SingletonBehaviour::Awake();
}

Ref<Popup> PopupManager::Open(PopupType type, const PopupOptions& options) {
  // In this case the new options are dropped and the popup keeps those it was opened with.
  if (IsCurrent(type)) return CurrentPopup;
  if (closingAll_ || !HasTemplateElseLog(type)) return {};
  const Ref<SceneObject> window = Instantiate(PopupList::GetPopup(type), ParentPopupGroup);
  const Ref<Popup> popup = window->Get<Popup>();
  if (!popup) {
    // A template without a Popup component could not be closed through the stack, so its window is
    // removed at once.
    Destroy(window);
    return {};
  }
  window->SetActive(true);
  window->SetLocalPosition(Vec2(0));

  // Filled in before popup->Open, so that an override of it can already read the data.
  popup->popupData = options.data;
  popup->EnableOverlapPopup = options.enableOverlapPopup;
  popup->DisableBackKey = options.disableBackKey;
  popup->enableBackBlockingClose = options.enableBackCloseButton;
  popup->Open(type, options.actionEvent, options.actionNegativeEvent, options.actionCloseEvent, options.holdEventOK,
              options.holdEventNegative);

  IsActive = true;
  // A window at index 3 puts the blocker at 2, over the popups opened earlier.
  if (popup->EnableOverlapPopup) ObjBackBlocking->SetSiblingIndex(window->SiblingIndex() - 1);
  listOpenedPopupObject.push_back(popup);
  // Done before the sound hook, an override of which then finds this popup on top.
  MakeCurrent(popup);
  popup->SoundPlayShow();
  // False leaves the blocker as it is: one that an earlier popup switched on stays on.
  if (options.enableBlocking) OnOffBackBlocker(true);
  if (const Ref<UITweenList> tweens = window->Get<UITweenList>()) tweens->PlayTweenListOpen();
  return popup;
}

bool PopupManager::Add(PopupType type, const PopupOptions& options) {
  if (IsCurrent(type) || !HasTemplateElseLog(type)) return false;
  // During CloseAllPopup even an empty stack leads to the queue, because Open would refuse the
  // request and it would be lost.
  if (!IsOpenPopupNow() && !closingAll_) {
    Open(type, options);
    return false;
  }
  if (std::ranges::count(waitingPopups, type, &WaitingPopupItem::Type) > 0) return false;
  waitingPopups.push_back({type, options});
  return true;
}

void PopupManager::Close() {
  CloseTop();
  // Asked after CloseTop, whose hooks may have opened another popup; that one is then on top.
  if (IsOpenPopupNow()) {
    MakeCurrent(listOpenedPopupObject.back());
    CurrentPopup->object()->SetActive(true);
  } else {
    // Has to come before NextOpen, or it would switch off the blocker of the popup just opened and
    // forget that popup.
    BecomeIdle();
    NextOpen();
  }
}

void PopupManager::CloseAllPopup(bool useCloseEvent) {
  // The old value is put back at the end, so a nested call does not lift the ban of the outer one.
  const bool wasClosingAll = std::exchange(closingAll_, true);
  // Ends because each Close pops an entry before it runs a hook, and Open adds none meanwhile.
  while (IsOpenPopupNow()) {
    const Ref<Popup> top = listOpenedPopupObject.back();
    // Copied before Close, which may destroy the popup that holds it.
    const Action<> closeAction = useCloseEvent && top ? top->eventClose : Action<>();
    Errors::Guard([&] {
      Close();
      closeAction();
    });
  }
  BecomeIdle();
  closingAll_ = wasClosingAll;
  // A coin shop among them did not get to run the close action that frees the counter's add button.
  UIManager::Instance().OffPopupShopCoin();
}

void PopupManager::NextOpen() {
  if (closingAll_ || waitingPopups.empty()) return;
  const WaitingPopupItem next = std::move(waitingPopups.front());
  // Taken off the queue before Open, whose hooks may add requests of their own.
  waitingPopups.pop_front();
  Open(next.Type, next.Options);
}

// It leaves the stack first, because its hooks and the event's handlers may open another.
void PopupManager::CloseTop() {
  if (!IsOpenPopupNow()) return;
  const Ref<Popup> popup = listOpenedPopupObject.back();
  listOpenedPopupObject.pop_back();
  // Also drops empty references further down, so that Close does not make one of them current.
  std::erase(listOpenedPopupObject, nullptr);
  if (!popup) return;

  // Both values are read before the popup is destroyed, since the event is raised after that.
  const PopupType type = popup->m_PopupType;
  const bool raisesEvent = popup->IsCloseEvent;
  if (popup->EnableOverlapPopup) ObjBackBlocking->SetAsFirstSibling();
  popup->SoundPlayHide();
  if (popup->DontDestroy) {
    popup->object()->SetActive(false);
  } else {
    Destroy(popup->object());
  }
  if (raisesEvent) eventPoupClose(type);
}

void PopupManager::MakeCurrent(Ref<Popup> popup) {
  CurrentPopup = popup;
  CurrentPopupType = popup->m_PopupType;
  // Overrides what EnableBackCloseEvent or DisableBackCloseEvent had set before.
  blockerCloses_ = popup->enableBackBlockingClose;
}

void PopupManager::BecomeIdle() {
  IsActive = false;
  OnOffBackBlocker(false);
  CurrentPopup = nullptr;
  CurrentPopupType = PopupType::PopupNone;
}

// Searches the whole stack, so it also finds a popup that is covered by another.
bool PopupManager::IsOpendPopupObject(PopupType type) const {
  return std::ranges::any_of(listOpenedPopupObject,
                             [type](Ref<Popup> popup) { return popup && popup->m_PopupType == type; });
}

void PopupManager::OnPressBlocker() {
  // Goes through OnEventClose and not Close, so the popup's close action runs.
  if (CurrentPopup && CurrentPopup->UseClosingByBlocker) CurrentPopup->OnEventClose();
}

Ref<PopupCommon> PopupManager::OpenCommonPopup(PopupType type, std::string_view title, std::string_view message,
                                               const PopupOptions& options) {
  const Ref<PopupCommon> popup = Open<PopupCommon>(type, options);
  // If this kind is on top already, Open returns that box and its texts are changed here.
  if (popup) popup->SetText(title, message);
  return popup;
}

Ref<PopupCommon> PopupManager::OpenCommonCustomPopup(PopupType type, std::string_view title, std::string_view message,
                                                     std::string_view buttonYes, std::string_view buttonNo,
                                                     const PopupOptions& options) {
  const Ref<PopupCommon> popup = Open<PopupCommon>(type, options);
  if (popup) popup->SetText(title, message, buttonYes, buttonNo);
  return popup;
}

}  // namespace Fizzgrove
