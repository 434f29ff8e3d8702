/*
 * Opens the store and keeps a stored flag that the player went there.
 */
#include "lobby/popups/PopupReview.h"

#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kVisitedStoreKey = "GoStore";

}  // namespace

bool PopupReview::HasVisitedStore() { return Prefs::Plain().GetBool(kVisitedStoreKey); }

void PopupReview::OnClickStore() {
  // Records the press alone, so it is set whether or not a rating follows.
  Prefs::Plain().SetBool(kVisitedStoreKey, true);
  Application::OpenUrl(UIManager::StoreURL());
}

void PopupReview::Awake() {
  Popup::Awake();
  OnClick("Rate", &PopupReview::OnClickStore);
}

}  // namespace Fizzgrove
