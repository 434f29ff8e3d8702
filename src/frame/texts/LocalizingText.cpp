/*
 * Puts the built-in text of a stored key, with the language's font, into the text on the same
 * object; the free SetLangValue asks the server's table instead.
 */
#include "frame/texts/LocalizingText.h"

#include "frame/texts/LocalizingStringManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {

void LocalizingText::SetText(std::string_view key) {
  stringKey_ = key;
  Refresh();
}

void LocalizingText::Refresh() {
  const Ref<Text> text = Get<Text>();
  if (stringKey_.empty() || !text) return;
  LocalizingStringManager::Instance().SetFont(text);
  // The font has changed by now even if the key has no text.
  if (const std::string value = Localized(stringKey_); !value.empty()) text->SetText(value);
}

void UGuiExtension::SetLangValue(Ref<Text> text, const std::string& key) {
  ServerDataTable::Instance().SetLangValue(text, key);
}

}  // namespace Fizzgrove
