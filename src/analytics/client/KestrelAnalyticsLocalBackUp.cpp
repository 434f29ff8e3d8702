/*
 * Reads and writes the restore file as a JSON list behind a byte order mark, which loading strips
 * again.
 */
#include "analytics/client/KestrelAnalyticsLocalBackUp.h"

#include "engine/io/ComposedFiles.h"

namespace Kestrel::Analytics {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> KestrelAnalyticsLocalBackUp::LoadRestoreData() {
  std::optional<std::string> text = Files::ReadKept(_restoreFilePath, kMostRestoreBytes);
  if (!text) return std::nullopt;
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  // A file that held nothing but the mark counts as no data.
  return text->empty() ? std::nullopt : text;
}

void KestrelAnalyticsLocalBackUp::SaveRestoreFile(std::vector<EntryText> entries) {
  // The closure owns the list of shared texts, so the queue may change before the file is
  // composed.
  Files::ComposeLater(_restoreFilePath, [entries = std::move(entries)] {
    std::string text = std::string(kByteOrderMark) + '[';
    for (const EntryText& entry : entries) {
      // Entries are JSON objects ending in '}', so a trailing '[' means that none has been added
      // yet.
      if (text.back() != '[') text += ',';
      text += *entry;
    }
    text += ']';
    return text;
  });
}

}  // namespace Kestrel::Analytics
