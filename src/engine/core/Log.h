#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class Severity { Info, Warning, Error };

// The program's log, on standard error. Lines carry no prefix, and the Debug forms are the same as the plain ones.
// A single argument is written as it stands; further arguments fill its {} fields.
class Log {
 public:
  using Listener = std::function<void(Severity, std::string_view)>;
  struct Line {
    Severity severity;
    std::string text;
  };

  static void Write(Severity severity, std::string_view line);
  static void AddListener(Listener listener);
  // Lines below this severity reach only the listeners.
  static void SetThreshold(Severity severity);
  // While `into` is set, the lines written on this thread are kept there instead, for the main thread, which owns the
  // log and its listeners, to write later. Null writes them again.
  static void KeepOnThisThread(std::vector<Line>* into);

  static void Info(std::string_view format, const auto&... values) { Fill(Severity::Info, format, values...); }
  static void Warning(std::string_view format, const auto&... values) { Fill(Severity::Warning, format, values...); }
  static void Error(std::string_view format, const auto&... values) { Fill(Severity::Error, format, values...); }
  static void Error(const std::exception& error) { Write(Severity::Error, error.what()); }

  static void DebugInfo(const auto&... arguments) { Info(arguments...); }
  static void DebugWarning(const auto&... arguments) { Warning(arguments...); }
  static void DebugError(const auto&... arguments) { Error(arguments...); }

 private:
  static void Fill(Severity severity, std::string_view format, const auto&... values) {
    if constexpr (sizeof...(values) == 0) {
      Write(severity, format);
    } else {
      Write(severity, fmt::vformat(format, fmt::make_format_args(values...)));
    }
  }
};

}  // namespace engine
