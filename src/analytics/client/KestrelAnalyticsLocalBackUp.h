#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Kestrel::Analytics {

// The JSON text of one queued event. It is shared with the thread that writes the file.
using EntryText = std::shared_ptr<const std::string>;

// Keeps the JSON text of the events that are not yet confirmed from one run to the next.
class IKestrelAnalyticsLocalBackUp {
 public:
  // The queue keeps at most kMostQueuedBytes of event texts, so that the file holds at most that and a comma for each.
  // An event takes 300 to 1,200 bytes and a level played gives three to five of them: 8 MiB is more than 2,000 levels
  // played while the backend cannot be reached.
  static constexpr std::size_t kMostQueuedBytes = 8 << 20;
  static constexpr std::size_t kMostRestoreBytes = 2 * kMostQueuedBytes;

  virtual ~IKestrelAnalyticsLocalBackUp() = default;

  // Nothing when no text is stored.
  virtual std::optional<std::string> LoadRestoreData() = 0;
  // Stores them as one list. Returns at once; Flush waits for the write.
  virtual void SaveRestoreFile(std::vector<EntryText> entries) = 0;
  virtual void Flush() = 0;
};

// Keeps it in "AppEventRestore.json" in the data folder, which is put together and replaced off the frame.
class KestrelAnalyticsLocalBackUp : public IKestrelAnalyticsLocalBackUp {
 public:
  std::optional<std::string> LoadRestoreData() override;
  void SaveRestoreFile(std::vector<EntryText> entries) override;
  void Flush() override { Files::Flush(); }

 private:
  std::filesystem::path _restoreFilePath = Application::DataPath() / "AppEventRestore.json";
};

}  // namespace Kestrel::Analytics
