#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

// Addresses, keys and switches from assets/settings.json, by dotted path: Settings::Text("analytics.apiKey").
// "{server}" in a text stands for the setting "server", which --server replaces. "offline" is true under --offline and
// when there is no server.
namespace Settings {

bool Has(std::string_view path);
std::string Text(std::string_view path, std::string_view fallback = {});
double Number(std::string_view path, double fallback = 0);
// The same, held to the range that its user can take (engine/core/Bounds.h).
double Number(std::string_view path, double fallback, Bounds<double> range);
int Int(std::string_view path, int fallback = 0);
bool Flag(std::string_view path, bool fallback = false);
std::vector<std::string> List(std::string_view path);
// The members of an object, each as text.
std::map<std::string, std::string> Section(std::string_view path);

// Lays a file over the present settings. Throws, naming the file, when it cannot be read.
void Load(const std::filesystem::path& file);
// `value` is JSON, or else taken as a text.
void Set(std::string_view path, std::string_view value);

}  // namespace Settings
}  // namespace engine
