/*
 * Finds the labels in Awake and fills them in SetText, which must therefore come after Awake.
 */
#include "ui/popups/PopupCommon.h"

#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {
namespace {

// Letters of a path on one line of the message at its own size.
constexpr std::size_t kPathLineLetters = 26;

void Fill(Ref<Text> label, std::string_view text) {
  if (label && !text.empty()) label->SetText(text);
  // Set even when the text is empty, so the template's own words get the font too.
  LocalizingStringManager::Instance().SetFont(label);
}

}  // namespace

void PopupCommon::Awake() {
  Popup::Awake();
  TextTitle = Require<Text>("Title");
  TextMessage = Require<Text>("Message");
  TextButton = Find<Text>("OK/Label");
}

void PopupCommon::SetText(std::string_view title, std::string_view message, std::string_view button) {
  Fill(TextTitle, title);
  Fill(TextMessage, message);
  Fill(TextButton, button);
}

// Does nothing, so a box without two worded answers ignores the call.
void PopupCommon::SetText(std::string_view, std::string_view, std::string_view, std::string_view) {}

void PopupCommonCustom::Awake() {
  PopupCommon::Awake();
  TextButtonYes = Require<Text>("OK/Label");
  TextButtonNo = Require<Text>("Negative/Label");
}

void PopupCommonCustom::SetText(std::string_view title, std::string_view message, std::string_view buttonYes,
                                std::string_view buttonNo) {
  // Picks the overload with three texts. Its button text is empty, so the words of "OK/Label" are
  // left for the next line to fill.
  SetText(title, message);
  Fill(TextButtonYes, buttonYes);
  Fill(TextButtonNo, buttonNo);
}

std::string PopupCommon::PathInLines(std::string_view path) {
  std::string lines, line;
  while (!path.empty()) {
    // Each part keeps the slash before it, and the search from 1 steps over that slash:
    // "/data/app/x" gives "/data", "/app" and "/x".
    const std::size_t slash = path.find('/', 1);
    const std::string_view part = path.substr(0, slash == std::string_view::npos ? path.size() : slash);
    // A line of 20 letters takes a part of 6 but not one of 7. A part longer than 26 is not cut
    // but gets a line to itself, and the test for an empty line avoids a blank one before it.
    if (!line.empty() && line.size() + part.size() > kPathLineLetters) {
      lines += line + '\n';
      line.clear();
    }
    line += part;
    path.remove_prefix(part.size());
  }
  return lines + line;
}

}  // namespace Fizzgrove
