/*
 * Answers questions about the running process and its machine, mostly by reading and writing the
 * shared RunState. While its `simulated` flag is set, the locale, system name and memory size are
 * fixed values and the clipboard stays inside the program. OpenUrl first asks MayOpen, then raises
 * the event, and only then hands the address to Opener. AssetPath is the base both for the file
 * addresses built here and for the check that accepts them.
 */
#include "engine/system/Application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Codec.h"
#include "engine/io/Http.h"
#include "engine/system/Opener.h"
#include "engine/system/RunState.h"
#include "engine/system/Settings.h"

namespace engine::Application {
namespace {

// "en_US.UTF-8" gives "en" and "US".
std::pair<std::string, std::string> Locale() {
  // The first variable that is set and not empty decides, even when it has no country: LC_ALL=C
  // ends the search and gives "en" and "US". Cutting the country to two letters drops a modifier,
  // so "de_DE@euro" gives "DE".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (RunState::Get().simulated || !value || !*value) continue;
    const auto parts = Strings::Split(Strings::Split(value, '.').front(), '_');
    if (parts.size() == 2) return {parts[0], parts[1].substr(0, 2)};
    break;
  }
  return {"en", "US"};
}

constexpr std::string_view kFileScheme = "file://";

// "%2F" and the like back to bytes; nothing for a broken escape.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (text[index] != '%') {
      decoded += text[index];
      continue;
    }
    // A '%' at the very end gives an empty view here, not an exception, since substr accepts a
    // start equal to the size.
    const auto digits = text.substr(index + 1, 2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars is content with a single digit, so "%4G" is caught by where it stopped. "%2F"
    // gives 47, a slash.
    if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) return std::nullopt;
    decoded += static_cast<char>(value);
    index += 2;
  }
  return decoded;
}

// A file address names an existing file inside the asset folder, without a way out of it through "..". Links that the
// asset folder itself holds are the game's own, so the path is checked as written rather than resolved.
bool IsAssetFile(std::string_view url) {
  if (!url.starts_with(kFileScheme) || url.find_first_of("?#") != std::string_view::npos) return false;
  // Decoding comes before the path checks, so an escaped ".." or control character is judged like
  // a plain one. A host after the scheme fails too, as the path must then start with a slash.
  const auto path = PercentDecoded(url.substr(kFileScheme.size()));
  const auto isControl = [](unsigned char letter) { return letter < ' '; };
  if (!path || !path->starts_with('/') || std::ranges::any_of(*path, isControl)) return false;
  const std::filesystem::path file = std::filesystem::path(*path).lexically_normal();
  const std::filesystem::path inside = file.lexically_relative(AssetPath().lexically_normal());
  // With an asset folder of /g/a, the file /g/b/c comes out as "../b/c" and the folder itself as
  // ".".
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return false;
  std::error_code ignored;
  // With the error code a file that cannot be examined counts as absent instead of throwing.
  return std::filesystem::is_regular_file(file, ignored);
}

bool MayOpen(std::string_view url) {
  // The colon makes the whole scheme match: a listed "mail" does not let "mailto:x" through.
  const auto isScheme = [url](const std::string& scheme) { return url.starts_with(scheme + ":"); };
  return std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; }) &&
         (Http::IsWebAddress(url) || IsAssetFile(url) ||
          std::ranges::any_of(Settings::List("opener.schemes"), isScheme));
}

}  // namespace

const std::filesystem::path& DataPath() { return RunState::Get().dataPath; }

const std::filesystem::path& AssetPath() {
  // Worked out once and never freed, so the reference stays valid even while statics are destroyed
  // at exit. A program at /opt/g/bin/x gets its folder below /opt/g/share.
  static const auto& path = *new std::filesystem::path(
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/fizzgrove");
  return path;
}

std::string AssetUrl(const std::filesystem::path& relative) {
  std::string url(kFileScheme);
  // An absolute path yields "/" as its first part, which is skipped because each later part brings
  // its own slash. Encoding part by part keeps those slashes from being escaped.
  for (const auto& part : (AssetPath() / relative).lexically_normal()) {
    if (part == "/") continue;
    url += '/' + Codec::UrlEncode(part.string());
  }
  return url;
}

void Quit() { RunState::Get().quitting = true; }
bool IsQuitting() { return RunState::Get().quitting; }
bool IsFocused() { return RunState::Get().focused; }
bool IsPaused() { return RunState::Get().paused; }
void SetTargetFrameRate(int framesPerSecond) { RunState::Get().targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return RunState::Get().targetFrameRate; }

bool OpenUrl(std::string_view url, Action<> onNotOpened) {
  if (!MayOpen(url)) {
    Log::Warning("Refused to open an address that is neither a web address nor a file of the game's");
    return false;
  }
  // Listeners hear of every accepted address, also when no opener is started.
  OnUrlOpened()(url);
  if (!RunState::Get().simulated || Settings::Has("opener.program")) {
    const auto file = FilePathOf(url);
    Opener::Start(file ? file->string() : std::string(url), std::move(onNotOpened));
  }
  return true;
}

std::optional<std::filesystem::path> FilePathOf(std::string_view url) {
  if (!url.starts_with(kFileScheme)) return std::nullopt;
  const auto path = PercentDecoded(url.substr(kFileScheme.size()));
  return path ? std::optional<std::filesystem::path>(*path) : std::nullopt;
}

Event<std::string_view>& OnUrlOpened() { return RunState::Get().onUrlOpened; }

void SetClipboard(std::string_view text) {
  RunState::Get().clipboard = text;
  // SDL needs a terminated string, which `text` need not be, so the stored copy is passed.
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
