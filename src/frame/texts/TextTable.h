#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/texts/Language.h"

namespace Fizzgrove {

// One language's texts of a built-in table, by key. A table is a folder of assets/texts, with a tab-separated file for
// each area whose first line names the columns. Where a language has no text, the English one stands in.
class TextTable {
 public:
  static constexpr std::string_view kCommon = "Table/LocalizingBurstCommonTextData";  // texts/common
  static constexpr std::string_view kGame = "Table/LocalizingTextData";               // texts/game
  static constexpr std::string_view kAgeGate = "Table/LangAgeGate";                   // texts/age_gate

  // A later row replaces an earlier one of the same key.
  void Load(std::string_view table, Language language);
  void AddRows(std::string_view tabSeparated, Language language);

  // Null when there is no such key.
  const std::string* Find(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Fizzgrove
