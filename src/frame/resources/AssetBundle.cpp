/*
 * Parses bundles and their manifest from JSON, and works out which bundles another one needs by
 * walking the manifest depth first.
 */
#include "frame/resources/AssetBundle.h"

#include <set>

namespace Fizzgrove {

std::optional<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
  std::optional<AssetBundle> bundle = Json::Parse<AssetBundle>(bytes);
  return bundle && bundle->assets ? bundle : std::nullopt;
}

std::optional<std::string> AssetBundle::LoadAsset(const std::string& name) const {
  return assets && assets->contains(name) ? std::optional(assets->at(name)) : std::nullopt;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
  return bundles.contains(bundleName) ? bundles.at(bundleName).hash : "";
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
  std::vector<std::string> ordered;
  // Starting with the bundle itself keeps it out of its own list if the dependencies form a cycle.
  std::set<std::string> seen{bundleName};
  const std::function<void(const std::string&)> visit = [&](const std::string& name) {
    if (!bundles.contains(name)) return;
    for (const std::string& dependency : bundles.at(name).dependencies) {
      if (!seen.insert(dependency).second) continue;
      visit(dependency);
      // Added after its own dependencies. If A needs B and C, and B needs C, the result for A is
      // C, B.
      ordered.push_back(dependency);
    }
  };
  visit(bundleName);
  return ordered;
}

}  // namespace Fizzgrove
