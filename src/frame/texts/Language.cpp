/*
 * Links each language to its ISO code and its text column in one table, which both functions
 * search from the top. An unlisted locale becomes Unknown, and Unknown has no row, so its column
 * is "en".
 */
#include "frame/texts/Language.h"

#include <algorithm>
#include <array>

namespace Fizzgrove {
namespace {

struct LanguageRow {
  Language language;
  std::string_view isoCode, column;
};

using enum Language;
// Simplified must stay above Traditional: both have "zh", and the search by code returns the
// first. The column can differ from the code, as with "ja" and "jp".
constexpr std::array<LanguageRow, 20> kLanguages{{
    {Arabic, "ar", "ar"},
    {Dutch, "nl", "nl"},
    {English, "en", "en"},
    {Finnish, "fi", "fi"},
    {French, "fr", "fr"},
    {German, "de", "de"},
    {Indonesian, "id", "id"},
    {Italian, "it", "it"},
    {Japanese, "ja", "jp"},
    {Korean, "ko", "kr"},
    {Polish, "pl", "pl"},
    {Portuguese, "pt", "pt"},
    {Russian, "ru", "ru"},
    {Spanish, "es", "es"},
    {Thai, "th", "th"},
    {Turkish, "tr", "tr"},
    {Ukrainian, "uk", "uk"},
    {Vietnamese, "vi", "vi"},
    {ChineseSimplified, "zh", "cn"},
    {ChineseTraditional, "zh", "tw"},
}};

}  // namespace

Language LanguageOfLocale(std::string_view languageCode, std::string_view countryCode) {
  const auto row = std::ranges::find(kLanguages, languageCode, &LanguageRow::isoCode);
  if (row == kLanguages.end()) return Unknown;
  const bool isTraditional = countryCode == "TW" || countryCode == "HK" || countryCode == "MO";
  // "zh" with "TW" gives ChineseTraditional, "zh" with an empty country ChineseSimplified; for
  // other languages the country is ignored.
  return row->language == ChineseSimplified && isTraditional ? ChineseTraditional : row->language;
}

std::string_view ColumnOf(Language language) {
  const auto row = std::ranges::find(kLanguages, language, &LanguageRow::language);
  return row == kLanguages.end() ? "en" : row->column;
}

}  // namespace Fizzgrove
