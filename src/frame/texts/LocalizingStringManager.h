#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/SingletonBehaviour.h"
#include "frame/texts/Language.h"

namespace Fizzgrove {

// The built-in texts in the device's language: the common table, and over it the game's.
class LocalizingStringManager : public SingletonBehaviour<LocalizingStringManager> {
 public:
  Language SystemLanguage = Language::English;

  static Language LoadLanguage();
  // A developer's setting, which holds from the next start.
  static void SaveLanguage(Language language);
  // Answers the "@KEY" of layouts, which are built before the manager wakes.
  static std::optional<std::string> FindText(std::string_view key);

  // Empty when there is no such key.
  std::string GetLangValue(std::string_view key) const;
  void SetFont(Ref<Text> text) const;
  void SetLangValue(Ref<Text> text, std::string_view key) const;

  void Awake() override;
};

// The built-in text of a key, with any values filled into its {0}, {1}.
std::string Localized(std::string_view key, const auto&... values) {
  std::string text = LocalizingStringManager::Instance().GetLangValue(key);
  return sizeof...(values) == 0 ? text : Strings::Format(text, values...);
}

}  // namespace Fizzgrove
