/*
 * Serves built-in texts by key and picks the font for the language. The first use of Loaded reads
 * the preference and both tables, and the result stays for the rest of the run. FindText needs no
 * instance, and the instance methods get their texts through it.
 */
#include "frame/texts/LocalizingStringManager.h"

#include "frame/GlobalSetting.h"
#include "frame/texts/TextTable.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kLanguageKey = "debug_language";

struct LoadedTexts {
  Language language = LocalizingStringManager::LoadLanguage();
  TextTable dicStringByKey;

  LoadedTexts() {
    // The order matters: a later row replaces an earlier one, so the game's text wins where both
    // tables have the key.
    dicStringByKey.Load(TextTable::kCommon, language);
    dicStringByKey.Load(TextTable::kGame, language);
  }
};

const LoadedTexts& Loaded() {
  static const LoadedTexts texts;
  return texts;
}

}  // namespace

Language LocalizingStringManager::LoadLanguage() {
  // Until a language has been saved, the system's language is the default.
  return static_cast<Language>(
      Prefs::Plain().GetInt(kLanguageKey, static_cast<int>(GlobalSetting::GetSystemLanguage())));
}

void LocalizingStringManager::SaveLanguage(Language language) {
  Prefs::Plain().SetInt(kLanguageKey, static_cast<int>(language));
}

std::optional<std::string> LocalizingStringManager::FindText(std::string_view key) {
  const std::string* text = Loaded().dicStringByKey.Find(key);
  return text ? std::optional(*text) : std::nullopt;
}

void LocalizingStringManager::Awake() {
  SingletonBehaviour::Awake();
  // Copied from the loaded texts, not read from the preference again, so the font matches the
  // texts even after SaveLanguage.
  SystemLanguage = Loaded().language;
}

std::string LocalizingStringManager::GetLangValue(std::string_view key) const { return FindText(key).value_or(""); }

void LocalizingStringManager::SetFont(Ref<Text> text) const {
  using enum Language;
  if (!text) return;
  if (SystemLanguage == Korean) text->style.font = Font::Korean;
  // The Chinese variants share the Japanese font; languages not named here keep the font that the
  // text already has.
  if (SystemLanguage == Japanese || SystemLanguage == Chinese || SystemLanguage == ChineseSimplified ||
      SystemLanguage == ChineseTraditional) {
    text->style.font = Font::Japanese;
  }
}

void LocalizingStringManager::SetLangValue(Ref<Text> text, std::string_view key) const {
  SetFont(text);
  text->SetText(GetLangValue(key));
}

}  // namespace Fizzgrove
