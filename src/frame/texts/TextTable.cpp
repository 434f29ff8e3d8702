/*
 * Reads the tab-separated files of a table's folder into one map from key to text. Load passes
 * each file to AddRows, which finds its columns by the header line. Since rows overwrite earlier
 * ones, the order of loads and files decides which text holds.
 */
#include "frame/texts/TextTable.h"

#include <algorithm>
#include <set>

#include "frame/Prelude.h"

namespace Fizzgrove {
namespace {

std::string_view FolderOf(std::string_view table) {
  if (table == TextTable::kCommon) return "common";
  return table == TextTable::kAgeGate ? "age_gate" : "game";
}

std::vector<std::string> CellsOf(std::string_view line) {
  // Otherwise the last column of a file with CRLF line ends would be named "jp\r" and not be
  // found.
  if (line.ends_with('\r')) line.remove_suffix(1);
  return Strings::Split(line, '\t');
}

}  // namespace

void TextTable::Load(std::string_view table, Language language) {
  // Directory order is unspecified; the sorted set makes the order of overwriting repeatable.
  std::set<std::filesystem::path> files;
  // With an error code, a folder that can't be opened gives no entries instead of an exception.
  std::error_code noFolder;
  for (const auto& entry :
       std::filesystem::directory_iterator(Application::AssetPath() / "texts" / FolderOf(table), noFolder)) {
    if (entry.path().extension() == ".tsv") files.insert(entry.path());
  }
  for (const auto& file : files) AddRows(Files::Read(file).value_or(""), language);
}

void TextTable::AddRows(std::string_view tabSeparated, Language language) {
  const std::vector<std::string> lines = Strings::Split(tabSeparated, '\n');
  const std::vector<std::string> header = CellsOf(lines.front());
  // A column that the file lacks reads as the empty one after its last.
  const auto indexOf = [&](std::string_view column) { return std::ranges::find(header, column) - header.begin(); };
  const auto wanted = indexOf(ColumnOf(language)), english = indexOf("en");

  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    std::vector<std::string> cells = CellsOf(*line);
    // Rows get the header's width plus one empty cell. With the columns key, en and kr, a missing
    // "jp" has index 3, which is that empty cell, so English is used.
    cells.resize(header.size());
    cells.emplace_back();
    if (cells.front().empty()) continue;
    texts_[cells.front()] = Strings::Replace(cells[cells[wanted].empty() ? english : wanted], "\\n", "\n");
  }
}

const std::string* TextTable::Find(std::string_view key) const {
  const auto row = texts_.find(key);
  return row == texts_.end() ? nullptr : &row->second;
}

}  // namespace Fizzgrove
