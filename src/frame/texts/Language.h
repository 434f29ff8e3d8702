#pragma once

#include <string_view>

namespace Fizzgrove {

// The languages that the game tells apart, by the numbers that the preference "debug_language" holds.
enum class Language {
  Arabic = 1,
  Chinese = 6,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// The language of a locale, such as "zh" and "TW".
Language LanguageOfLocale(std::string_view languageCode, std::string_view countryCode);
// Its column in the text tables; "en" for one that has none.
std::string_view ColumnOf(Language language);

}  // namespace Fizzgrove
