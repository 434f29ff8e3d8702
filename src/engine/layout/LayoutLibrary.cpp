/*
 * Collects layout definitions from XML and hands them out expanded. Define() parses a text and
 * Index() files each top element by name as a style, scene or template, together with the
 * variables of the repeats around it. Nothing is expanded until Expanded() is first asked for a
 * name, so definitions may refer to others loaded after them. The result is cached. The functions
 * in Layouts work on the one shared library.
 */
#include "engine/layout/LayoutLibrary.h"

#include <algorithm>

#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/layout/Expansion.h"

namespace engine {
namespace {

std::vector<std::string> NamesOf(const LayoutLibrary::Definitions& definitions) {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions) names.push_back(name);
  return names;
}

}  // namespace

const LayoutNode::Attribute* LayoutNode::Find(std::string_view key) const {
  const auto found = std::ranges::find(attributes, key, &Attribute::key);
  return found == attributes.end() ? nullptr : &*found;
}

LayoutLibrary& LayoutLibrary::Get() { return Forever<LayoutLibrary>(); }

void LayoutLibrary::LoadFolder(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    // A file that cannot be read counts as empty, which the parser refuses, so it ends in a
    // LayoutError and does not go unnoticed. Names start at the folder itself, as in
    // "layouts/menu.xml".
    Define(Files::Read(entry.path()).value_or(""), entry.path().lexically_relative(folder.parent_path()).string());
  }
}

void LayoutLibrary::Define(std::string_view xml, const std::string& file) {
  // The document stays in the library because each Definition holds a node handle that points into
  // it.
  pugi::xml_document& document = documents_.emplace_back();
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    const auto line = std::ranges::count(xml.substr(0, parsed.offset), '\n') + 1;
    throw LayoutError(fmt::format("{}:{}: {}", file, line, parsed.description()));
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) == "layouts") {
    for (const auto element : root.children()) Index(element, file, {});
    return;
  }
  // A file with a single definition may leave out the name and is then called after the file,
  // without its extension.
  if (!root.attribute("name")) root.append_attribute("name") = std::filesystem::path(file).stem().c_str();
  Index(root, file, {});
}

void LayoutLibrary::Index(pugi::xml_node element, const std::string& file, const Values& variables) {
  const std::string_view tag = element.name();
  if (tag == "sortingLayers") {
    layers_ = Strings::Words(element.attribute("names").value());
  } else if (tag == "repeat") {
    // A repeat at the top makes several definitions: name="Card{i}" with a count of 3 gives Card0,
    // Card1 and Card2, each keeping its own i for its later expansion.
    for (const Values& round : RoundsOf(element, variables, file)) {
      for (const auto child : element.children()) Index(child, file, round);
    }
  } else {
    const std::string name = Substitute(element.attribute("name").value(), variables);
    if (name.empty()) throw LayoutError(fmt::format("{}: a <{}> at the top needs a name", file, tag));
    Definitions& definitions = tag == "style" ? styles : tag == "scene" ? scenes : templates;
    // Styles, scenes and templates are separate name spaces, so one name may stand in each. Within
    // one of them emplace() keeps the first entry, whose file the error below can then name.
    const auto [place, added] = definitions.emplace(name, Definition{element, file, variables});
    if (!added) throw LayoutError(fmt::format("{}: \"{}\" is also defined in {}", file, name, place->second.file));
  }
}

const LayoutNode& LayoutLibrary::Expanded(const Definitions& definitions, Cache& cache, std::string_view name,
                                          std::string_view kind) {
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const auto found = definitions.find(name);
  if (found == definitions.end()) throw LayoutError(fmt::format("layouts: there is no {} \"{}\"", kind, name));
  // Expanded before it is stored, so a definition that throws leaves no entry in the cache.
  return cache.emplace(name, Expand(found->second)).first->second;
}

int LayoutLibrary::LayerIndex(std::string_view name) const {
  // The position in the list is the index: with names="back main front", main is 1.
  const auto found = std::ranges::find(layers_, name);
  if (found == layers_.end()) throw LayoutError(fmt::format("layouts/engine.xml: there is no layer \"{}\"", name));
  return static_cast<int>(found - layers_.begin());
}

namespace Layouts {

bool HasTemplate(std::string_view name) { return LayoutLibrary::Get().templates.contains(name); }
bool HasScene(std::string_view name) { return LayoutLibrary::Get().scenes.contains(name); }
std::vector<std::string> TemplateNames() { return NamesOf(LayoutLibrary::Get().templates); }
std::vector<std::string> SceneNames() { return NamesOf(LayoutLibrary::Get().scenes); }
void Define(std::string_view xml, std::string_view origin) { LayoutLibrary::Get().Define(xml, std::string(origin)); }
void SetTextSource(TextSource source) { LayoutLibrary::Get().textSource = std::move(source); }

void RegisterBehaviour(std::string name, BehaviourFactory factory) {
  // Registering the same factory again under its name changes nothing; a different one is an
  // error. The message uses the stored key, as `name` may have been moved from.
  const auto [place, added] = LayoutLibrary::Get().behaviours.emplace(std::move(name), factory);
  if (!added && place->second != factory) throw std::logic_error("Two behaviours are named " + place->first);
}

}  // namespace Layouts
}  // namespace engine
