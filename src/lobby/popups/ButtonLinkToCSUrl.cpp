/*
 * Sends the player to the support page, and passes OpenUrl a callback that shows the page's
 * location in a popup.
 */
#include "lobby/popups/ButtonLinkToCSUrl.h"

#include "frame/BurstGameSettings.h"
#include "frame/texts/LocalizingStringManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {

namespace {

void TellWhereThePageIs(const std::string& page) {
  // A page that has a file path is shown by that path, and others by the address itself.
  const auto file = Application::FilePathOf(page);
  PopupManager::Instance().OpenCommonPopup(
      PopupType::PopupCommonInfo, Localized("HELP_NOT_OPENED_TITLE"),
      Localized("HELP_NOT_OPENED_DESC", PopupCommon::PathInLines(file ? file->string() : page)),
      {.enableOverlapPopup = true});
}

}  // namespace

void ButtonLinkToCSUrl::OnPressButton() {
  const std::string page = BurstGameSettings::CSLinkURL();
  // The address is captured by value, since the callback may outlive this call.
  Application::OpenUrl(page, {kLasting, [page] { TellWhereThePageIs(page); }});
}

}  // namespace Fizzgrove
