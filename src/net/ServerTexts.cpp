// ServerDataTable's texts.

#include "frame/GlobalSetting.h"
#include "net/LocalDataManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {

// The codes are the game's own and not ISO 639 ones: German is GE and Spanish SP. English, like
// every language without an entry, gives "EN".
std::string ServerDataTable::GetLangCode(Language language) {
  using enum Language;
  static const std::map<Language, const char*> kCodes = {{French, "FR"},   {German, "GE"},           {Italian, "IT"},
                                                         {Japanese, "JP"}, {Korean, "KR"},           {Portuguese, "PO"},
                                                         {Spanish, "SP"},  {ChineseSimplified, "CH"}};
  return kCodes.contains(language) ? kCodes.at(language) : "EN";
}

std::string ServerDataTable::GetLangCode() { return GetLangCode(GlobalSetting::GetSystemLanguage()); }

// Replaces the whole table, so no text of an earlier language is left behind. Rows without a key
// are dropped, and of two rows with the same key the first is kept.
void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& rows) {
  m_dicTableLang.clear();
  for (const auto& row : rows) {
    if (!row.lang_key.empty()) m_dicTableLang.emplace(row.lang_key, row);
  }
}

// The first file that parses is loaded and ends the search, even if it holds no rows. When neither
// parses, LoadLangTable() is not called and the present texts stay.
void ServerDataTable::LoadLangTableFromLocalFile() {
  for (const Language language : {GlobalSetting::GetSystemLanguage(), Language::English}) {
    const std::string text = LocalDataManager::GetFileContents(LocalDataManager::GetLangFileName(language));
    if (const auto rows = Json::Parse<std::vector<PacketDataLanguageData>>(text)) return LoadLangTable(*rows);
  }
}

// An unknown key gives an empty text. Trimming comes before the written \n turns into a real line
// break, so breaks written at either end of a text survive.
std::string ServerDataTable::GetLangValue(const std::string& key) const {
  const auto found = m_dicTableLang.find(key);
  return found == m_dicTableLang.end() ? "" : Strings::Replace(Strings::Trim(found->second.lang_value), "\\n", "\n");
}

// "[CURRENCY]" has no value, and stays in the text.
std::string ServerDataTable::GetLangValueParam(const std::string& key, const LangParams& params) const {
  using std::to_string;
  const std::pair<const char*, std::string> listLangConvertFormatType[] = {
      {"[LEVEL]", to_string(params.level)},
      {"[POINT]", to_string(params.point)},
      {"[STAR]", to_string(params.star)},
      {"[COUNT]", to_string(params.count)},
      {"[EPISODE]", to_string(params.episode)},
      {"[STAGE]", to_string(params.stage)},
      {"[NAME]", params.name},
      {"[USER_NAME]", params.user_name},
      {"[ITEM_NAME]", params.item_name},
      {"[TIME]", params.time},
      {"[SALE]", to_string(params.sale)},
      {"[COIN]", to_string(params.coin)},
      {"[TOKEN]", to_string(params.token)},
  };
  std::string text = GetLangValue(key);
  // A parameter that the caller did not set still replaces its tag, with its default. "Level
  // [LEVEL]" with level 12 becomes "Level 12".
  for (const auto& [tag, value] : listLangConvertFormatType) text = Strings::Replace(text, tag, value);
  return text;
}

// An unknown key blanks the text on screen rather than leaving the old one.
void ServerDataTable::SetLangValue(Ref<Text> text, const std::string& key) const { text->SetText(GetLangValue(key)); }

void ServerDataTable::SetLangValueParam(Ref<Text> text, const std::string& key, const LangParams& params) const {
  text->SetText(GetLangValueParam(key, params));
}

}  // namespace Fizzgrove
