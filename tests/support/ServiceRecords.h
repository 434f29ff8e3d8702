#pragma once

#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The lines that a platform stand-in has noted in this run and that begin with `start`.
inline std::vector<std::string> Recorded(const std::string& service, std::string_view start = {}) {
  const auto text = Files::Read(Application::DataPath() / "records" / (service + ".log"));
  std::vector<std::string> lines = Strings::Split(text.value_or(""), '\n');
  std::erase_if(lines, [&](const std::string& line) { return line.empty() || !line.starts_with(start); });
  return lines;
}

}  // namespace Fizzgrove
