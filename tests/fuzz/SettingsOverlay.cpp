// A settings file that --settings lays over the shipped settings. One that is no JSON object is refused, naming the
// file; one that is laid over must leave every setting readable as each of its kinds.
#include <nlohmann/json.hpp>

#include "frame/Prelude.h"
#include "support/DevServer.h"

namespace Fizzgrove {
namespace {

// Reads every setting below the node as the game's readers may.
void ReadAll(const nlohmann::json& node, const std::string& path, int depth) {
  Settings::Has(path);
  Settings::Text(path);
  Settings::Number(path);
  Settings::Int(path);
  Settings::Flag(path);
  Settings::List(path);
  Settings::Section(path);
  if (!node.is_object() || depth > 6) return;
  for (const auto& [name, member] : node.items()) ReadAll(member, path.empty() ? name : path + "." + name, depth + 1);
}

void LayOver(std::string_view input) {
  static TempFolder scratch;
  static const std::filesystem::path shipped = SourceFolder() / "assets/settings.json";
  static const bool loaded = (Settings::Load(shipped), true);
  (void)loaded;

  const auto file = scratch.Path() / "settings.json";
  Files::Write(file, input);
  try {
    Settings::Load(file);
  } catch (const FatalError&) {
    return;
  }
  const auto overlay = nlohmann::json::parse(input);
  for (const auto& [name, member] : overlay.items()) ReadAll(member, name, 0);

  // Back to the shipped settings alone: a null member is no setting, and the shipped file lays the rest again.
  for (const auto& [name, member] : overlay.items()) {
    if (name.find('.') == std::string::npos) Settings::Set(name, "null");
  }
  Settings::Load(shipped);
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fizzgrove::LayOver(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
