#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frame/Prelude.h"

namespace Kestrel::Analytics {

// Keeps the JSON text of the events that are not yet confirmed from one run to the next.
class IKestrelAnalyticsLocalBackUp {
 public:
  virtual ~IKestrelAnalyticsLocalBackUp() = default;

  // Nothing when no text is stored.
  virtual std::optional<std::string> LoadRestoreData() = 0;
  // Returns at once; Flush waits for the write.
  virtual void SaveRestoreFile(std::string json) = 0;
  virtual void Flush() = 0;
};

// Keeps it in "AppEventRestore.json" in the data folder, which is replaced by rename, off the frame.
class KestrelAnalyticsLocalBackUp : public IKestrelAnalyticsLocalBackUp {
 public:
  std::optional<std::string> LoadRestoreData() override;
  void SaveRestoreFile(std::string json) override;
  void Flush() override { Files::Flush(); }

 private:
  std::filesystem::path _restoreFilePath = Application::DataPath() / "AppEventRestore.json";
};

}  // namespace Kestrel::Analytics
