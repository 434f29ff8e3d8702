/*
 * Parses an XML string table and keeps, for each key, the text of one language. Repeated loads add
 * to the same map, so a key already there from an earlier load also counts as a duplicate.
 */
#include "frame/texts/StringDataTable.h"

#include <pugixml.hpp>

#include "frame/Utils.h"

namespace Fizzgrove {

bool StringDataTable::Load(std::string_view strFileName, LanguageCode lang) {
  return LoadXML(Utils::GetResourcesStringFile(strFileName), lang);
}

bool StringDataTable::LoadXML(std::string_view text, LanguageCode lang) {
  pugi::xml_document document;
  if (text.empty() || !document.load_buffer(text.data(), text.size())) return false;
  // The enumerator's name is the element's name, so renaming one changes what is read.
  const std::string element(EnumName<0, 6>(lang));
  for (const pugi::xml_node row : document.child("table").children("StrIndex")) {
    // A row that lacks the language is stored with an empty text.
    const StringData data{row.child_value("Index"), row.child_value(element.c_str())};
    if (!m_Table.emplace(data.m_strIndex, data).second) {
      Log::Error("duplicate StringData id : {}", data.m_strIndex);
      return false;
    }
  }
  return true;
}

std::optional<StringData> StringDataTable::LookupData(const std::string& strIndex) const {
  const auto row = m_Table.find(strIndex);
  return row == m_Table.end() ? std::nullopt : std::optional(row->second);
}

}  // namespace Fizzgrove
