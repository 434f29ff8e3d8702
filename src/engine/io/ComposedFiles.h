#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine::Files {

// As WriteLater, for a content too large to put together within a frame. `compose` runs on the writer's thread, so it
// must own all that it reads.
void ComposeLater(const std::filesystem::path& file, std::function<std::string()> compose);

}  // namespace engine::Files
