#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Layouts.h"

namespace engine {

// A layout element with its templates, styles, repeats and parameters worked in.
struct LayoutNode {
  struct Attribute {
    std::string key, value;
    mutable bool used = false;
  };

  std::string tag;
  std::string file;
  std::vector<Attribute> attributes;
  std::vector<LayoutNode> children;  // Those that become objects.
  std::vector<LayoutNode> details;   // <with>, <data>, <clip> and what lies in those.

  const Attribute* Find(std::string_view key) const;
};

// The definitions in the layout files. Each is expanded when it is first needed, and kept.
class LayoutLibrary {
 public:
  static constexpr std::string_view kDefaultLayer = "Default";
  using Values = std::map<std::string, std::string, std::less<>>;

  struct Definition {
    pugi::xml_node element;
    std::string file;
    Values variables;  // Those of the repeats around it.
  };
  using Definitions = std::map<std::string, Definition, std::less<>>;

  static LayoutLibrary& Get();

  void LoadFolder(const std::filesystem::path& folder);
  void Define(std::string_view xml, const std::string& file);

  const LayoutNode& Template(std::string_view name) {
    return Expanded(templates, expandedTemplates_, name, "template");
  }
  const LayoutNode& SceneDesign(std::string_view name) { return Expanded(scenes, expandedScenes_, name, "scene"); }

  int LayerIndex(std::string_view name) const;
  std::string_view LayerName(int index) const { return layers_[index]; }

  Definitions templates, styles, scenes;
  std::map<std::string, Layouts::BehaviourFactory, std::less<>> behaviours;
  Layouts::TextSource textSource;

 private:
  using Cache = std::map<std::string, LayoutNode, std::less<>>;

  void Index(pugi::xml_node element, const std::string& file, const Values& variables);
  static const LayoutNode& Expanded(const Definitions& definitions, Cache& cache, std::string_view name,
                                    std::string_view kind);

  std::deque<pugi::xml_document> documents_;
  Cache expandedTemplates_, expandedScenes_;
  std::vector<std::string> layers_{std::string(kDefaultLayer)};
};

}  // namespace engine
