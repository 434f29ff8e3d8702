#include "events/SkipPopup.h"

#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

// The manager closes only the top popup, and another may have opened over this one in the same frame.
Routine CloseOnceOnTop(Ref<Popup> popup) {
  co_await WaitUntil([popup] { return PopupManager::Instance().CurrentPopup == popup; });
  const Action<> continuation = popup->eventClose;
  PopupManager::Instance().Close();
  continuation();
}

}  // namespace

void SkipPopup(Popup& popup) {
  Log::Warning("{} is skipped: its table lacks rows", popup.object()->name);
  for (const auto& child : popup.object()->Children()) child->SetActive(false);
  popup.SetEnabled(false);
  popup.StartRoutine(CloseOnceOnTop(&popup));
}

}  // namespace Fizzgrove
