#include "platform/ServiceRecord.h"

#include "engine/system/Application.h"

namespace platform {

void ServiceRecord::Append(std::string_view line) {
  if (!file_.is_open()) {
    const std::filesystem::path folder = engine::Application::DataPath() / "records";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file_.open(folder / (name_ + ".log"));
  }
  file_ << line << std::endl;
}

}  // namespace platform
