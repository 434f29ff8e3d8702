#include "engine/system/Application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Http.h"
#include "engine/system/RunState.h"
#include "engine/system/Settings.h"

namespace engine::Application {
namespace {

// "en_US.UTF-8" gives "en" and "US".
std::pair<std::string, std::string> Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (RunState::Get().simulated || !value || !*value) continue;
    const auto parts = Strings::Split(Strings::Split(value, '.').front(), '_');
    if (parts.size() == 2) return {parts[0], parts[1].substr(0, 2)};
    break;
  }
  return {"en", "US"};
}

bool MayOpen(std::string_view url) {
  const auto isScheme = [url](const std::string& scheme) { return url.starts_with(scheme + ":"); };
  return std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; }) &&
         (Http::IsWebAddress(url) || std::ranges::any_of(Settings::List("opener.schemes"), isScheme));
}

}  // namespace

const std::filesystem::path& DataPath() { return RunState::Get().dataPath; }

const std::filesystem::path& AssetPath() {
  static const auto& path = *new std::filesystem::path(
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/fizzgrove");
  return path;
}

void Quit() { RunState::Get().quitting = true; }
bool IsQuitting() { return RunState::Get().quitting; }
bool IsFocused() { return RunState::Get().focused; }
bool IsPaused() { return RunState::Get().paused; }
void SetTargetFrameRate(int framesPerSecond) { RunState::Get().targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return RunState::Get().targetFrameRate; }

bool OpenUrl(std::string_view url) {
  if (!MayOpen(url)) {
    Log::Warning("Refused to open an address that is not a web address");
    return false;
  }
  OnUrlOpened()(url);
  if (!RunState::Get().simulated && SDL_OpenURL(std::string(url).c_str()) != 0)
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  return true;
}

Event<std::string_view>& OnUrlOpened() { return RunState::Get().onUrlOpened; }

void SetClipboard(std::string_view text) {
  RunState::Get().clipboard = text;
  if (!RunState::Get().simulated) SDL_SetClipboardText(Clipboard().c_str());
}

const std::string& Clipboard() { return RunState::Get().clipboard; }

const std::string& DeviceId() { return RunState::Get().deviceId; }
std::string DeviceModel() { return "PC"; }

std::string OperatingSystem() {
  utsname system{};
  return RunState::Get().simulated || uname(&system) != 0 ? "Linux"
                                                          : fmt::format("{} {}", system.sysname, system.release);
}

int MemoryMegabytes() { return RunState::Get().simulated ? 4096 : SDL_GetSystemRAM(); }
std::string LanguageCode() { return Locale().first; }
std::string CountryCode() { return Locale().second; }

}  // namespace engine::Application
