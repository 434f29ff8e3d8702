#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

namespace engine {

// The running program and the device that it runs on.
namespace Application {

// Where the player's files are kept.
const std::filesystem::path& DataPath();
// The folder that holds layouts/, art/, sounds/, texts/, help/ and resources/.
const std::filesystem::path& AssetPath();
// The file address of a file below AssetPath(), which OpenUrl accepts when the file exists.
std::string AssetUrl(const std::filesystem::path& relative);

// Ends the run when the frame is over: the behaviours get the quit notice, and the preferences are saved.
void Quit();
bool IsQuitting();
bool IsFocused();
bool IsPaused();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// Hands an http or https address, the file address of an existing file below AssetPath(), or one whose scheme the
// setting "opener.schemes" lists, to the desktop's opener as its one argument, never through a shell; a file goes as
// its path. When no program opens it, `onNotOpened` hears of it in a later frame. Under the test driver it only raises
// the event, unless the setting "opener.program" names the opener. False when the address is refused.
bool OpenUrl(std::string_view url, Action<> onNotOpened = {});
Event<std::string_view>& OnUrlOpened();
// The path that a file address names; nothing for other addresses.
std::optional<std::filesystem::path> FilePathOf(std::string_view url);

void SetClipboard(std::string_view text);
// What the game last put there.
const std::string& Clipboard();

// Made once for each data folder.
const std::string& DeviceId();
std::string DeviceModel();
std::string OperatingSystem();
int MemoryMegabytes();
// The user's locale, such as "en" and "US".
std::string LanguageCode();
std::string CountryCode();

}  // namespace Application
}  // namespace engine
