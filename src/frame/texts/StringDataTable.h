#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Fizzgrove {

// The names of the language elements in an XML string table.
enum class LanguageCode { en, kr, jp, ch, de, fr, ru };

struct StringData {
  std::string m_strIndex;
  std::string m_strData;
};

// Reads the older form of string table: <table><StrIndex><Index>KEY</Index><en>Text</en>...</StrIndex></table>.
class StringDataTable {
 public:
  // False for an empty or broken table, and at a duplicate key; the rows before that one stay.
  bool Load(std::string_view strFileName, LanguageCode lang);
  bool LoadXML(std::string_view text, LanguageCode lang);
  std::optional<StringData> LookupData(const std::string& strIndex) const;

 private:
  std::map<std::string, StringData> m_Table;
};

}  // namespace Fizzgrove
