/*
 * Keeps the settings as one JSON tree for the whole process. Load and Set lay new values over it,
 * and the readers look a dotted path up through Find, falling back when it is absent or, for
 * numbers and flags, of another type. Texts pass through TextOf, which fills in the server's
 * address.
 */
#include "engine/system/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace engine::Settings {
namespace {

using Node = nlohmann::json;

struct Store {
  Node root = Node::object();
};

// For "analytics.apiKey" it enters "analytics", cuts the path to "apiKey" and looks again. The
// pointer leads into the live tree, so it should not be kept across Load or Set.
const Node* Find(std::string_view path) {
  const Node* node = &Forever<Store>().root;
  while (true) {
    const auto dot = path.find('.');
    const auto member = node->find(path.substr(0, dot));
    // A null counts as absent, and so does a path that leads through a text or number, where find
    // yields end.
    if (member == node->end() || member->is_null()) return nullptr;
    if (dot == std::string_view::npos) return &*member;
    node = &*member;
    path.remove_prefix(dot + 1);
  }
}

std::string TextOf(const Node& node) {
  if (!node.is_string()) return node.dump();
  const Node* server = Find("server");
  std::string base = server && server->is_string() ? server->get<std::string>() : "";
  if (!base.empty() && !base.ends_with('/')) base += '/';
  // The server's own text is told apart by its address and returned with a closing slash. With the
  // server "host", "{server}save" becomes "host/save".
  return &node == server ? base : Strings::Replace(node.get_ref<const std::string&>(), "{server}", base);
}

}  // namespace

bool Has(std::string_view path) { return Find(path) != nullptr; }

std::string Text(std::string_view path, std::string_view fallback) {
  // The fallback is returned as it stands, with no "{server}" filled in.
  return Has(path) ? TextOf(*Find(path)) : std::string(fallback);
}

double Number(std::string_view path, double fallback) {
  const Node* node = Find(path);
  return node && node->is_number() ? node->get<double>() : fallback;
}

double Number(std::string_view path, double fallback, Bounds<double> range) {
  return Bounded("settings", path, Number(path, fallback), range);
}

// The clamp keeps the value within an int before the cast, which drops the fraction: 2.9 gives 2.
int Int(std::string_view path, int fallback) { return static_cast<int>(std::clamp(Number(path, fallback), -2e9, 2e9)); }

bool Flag(std::string_view path, bool fallback) {
  const Node* node = Find(path);
  return node && node->is_boolean() ? node->get<bool>() : fallback;
}

std::vector<std::string> List(std::string_view path) {
  std::vector<std::string> texts;
  // A single value that is not an array is walked as one element, so a lone text gives a list of
  // one.
  if (const Node* node = Find(path)) std::transform(node->begin(), node->end(), back_inserter(texts), TextOf);
  return texts;
}

std::map<std::string, std::string> Section(std::string_view path) {
  std::map<std::string, std::string> members;
  if (const Node* node = Find(path)) {
    for (const auto& member : node->items()) members[member.key()] = TextOf(member.value());
  }
  return members;
}

void Load(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) throw FatalError("The settings file " + file.string() + " cannot be read");
  // With exceptions turned off, malformed JSON gives a discarded value, which the object check
  // below turns away.
  const Node given = Node::parse(*text, nullptr, false);
  if (!given.is_object()) throw FatalError("The settings file " + file.string() + " is not a JSON object");
  // Objects merge member by member, arrays are replaced whole, and a null removes the member.
  Forever<Store>().root.merge_patch(given);
}

void Set(std::string_view path, std::string_view value) {
  Node* node = &Forever<Store>().root;
  // Names missing on the way are created as objects.
  for (const auto& name : Strings::Split(path, '.')) node = &(*node)[name];
  *node = Node::accept(value) ? Node::parse(value) : Node(value);
}

}  // namespace engine::Settings
