#include "ui/popups/PopupCommon.h"

#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {
namespace {

void Fill(Ref<Text> label, std::string_view text) {
  if (label && !text.empty()) label->SetText(text);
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

void PopupCommon::SetText(std::string_view, std::string_view, std::string_view, std::string_view) {}

void PopupCommonCustom::Awake() {
  PopupCommon::Awake();
  TextButtonYes = Require<Text>("OK/Label");
  TextButtonNo = Require<Text>("Negative/Label");
}

void PopupCommonCustom::SetText(std::string_view title, std::string_view message, std::string_view buttonYes,
                                std::string_view buttonNo) {
  SetText(title, message);
  Fill(TextButtonYes, buttonYes);
  Fill(TextButtonNo, buttonNo);
}

}  // namespace Fizzgrove
