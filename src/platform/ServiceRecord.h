#pragma once

#include <fmt/core.h>

#include <fstream>
#include <string_view>

namespace platform {

// Where a desktop stand-in notes what it is given, a line for each call: records/NAME.log in the data folder. The file
// starts afresh with each run's first line. Tokens and keys never go into it.
class ServiceRecord {
 public:
  explicit ServiceRecord(std::string_view name) : name_(name) {}

  template <class... Values>
  void Note(fmt::format_string<Values...> format, Values&&... values) {
    Append(fmt::format(format, std::forward<Values>(values)...));
  }

 private:
  void Append(std::string_view line);

  std::string name_;
  std::ofstream file_;
};

}  // namespace platform
