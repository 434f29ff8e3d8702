#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Named assets that are downloaded together. Its file is a JSON object: {"assets": {"name": "content"}}.
struct AssetBundle {
  std::optional<std::map<std::string, std::string>> assets;

  // Nothing for bytes that are no bundle.
  static std::optional<AssetBundle> LoadFromMemory(std::string_view bytes);
  std::optional<std::string> LoadAsset(const std::string& name) const;

  void Describe(JsonFields& field) { field("assets", assets); }
};

// What bundles there are. It is the asset "AssetBundleManifest" of the bundle that is named after the platform's
// folder.
struct AssetBundleManifest {
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
    void Describe(JsonFields& field) { field("hash", hash)("dependencies", dependencies); }
  };

  std::map<std::string, Entry> bundles;
  std::vector<std::string> bundlesWithVariant;

  std::string GetAssetBundleHash(const std::string& bundleName) const;
  // Direct and indirect ones, each once and after those that it needs itself.
  std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;

  void Describe(JsonFields& field) { field("bundles", bundles)("bundlesWithVariant", bundlesWithVariant); }
};

}  // namespace Fizzgrove
