#include "lobby/popups/ButtonLinkToCSUrl.h"

#include "frame/BurstGameSettings.h"
#include "frame/texts/LocalizingStringManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

// Letters of a path on one line of a message box's text at its own size.
constexpr std::size_t kPathLineLetters = 26;

// A path has no spaces to wrap at, so it is cut after its slashes into lines that the message box shows whole.
std::string PathInLines(std::string_view path) {
  std::string lines, line;
  while (!path.empty()) {
    const std::size_t slash = path.find('/', 1);
    const std::string_view part = path.substr(0, slash == std::string_view::npos ? path.size() : slash);
    if (!line.empty() && line.size() + part.size() > kPathLineLetters) {
      lines += line + '\n';
      line.clear();
    }
    line += part;
    path.remove_prefix(part.size());
  }
  return lines + line;
}

void TellWhereThePageIs(const std::string& page) {
  const auto file = Application::FilePathOf(page);
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("HELP_NOT_OPENED_TITLE"),
                                           Localized("HELP_NOT_OPENED_DESC", PathInLines(file ? file->string() : page)),
                                           {.enableOverlapPopup = true});
}

}  // namespace

void ButtonLinkToCSUrl::OnPressButton() {
  const std::string page = BurstGameSettings::CSLinkURL();
  Application::OpenUrl(page, {kLasting, [page] { TellWhereThePageIs(page); }});
}

}  // namespace Fizzgrove
