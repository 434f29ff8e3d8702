#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

enum class eResourceType { Prefab, Max };

// Something that was looked for among the built-in resources.
class AbstractResource {
 public:
  virtual ~AbstractResource() = default;
  virtual eResourceType Type() const = 0;

  std::string ResourceData;  // The name that the engine knows it by; empty when it was not found.
  std::string Name;
  std::string Assetpath;
};

class PrefabResource : public AbstractResource {
 public:
  eResourceType Type() const override { return eResourceType::Prefab; }
  // The template to instantiate; empty when there is none.
  const std::string& ResourceSceneObject() const { return ResourceData; }
};

// Finds templates by name and remembers each answer. Template names are global, so the path is only recorded.
class ResourcesManager : public SingletonBehaviour<ResourcesManager> {
 public:
  // Null for an empty name.
  std::shared_ptr<PrefabResource> CreatePrefabResource(const std::string& name, const std::string& path);
  std::shared_ptr<AbstractResource> FindResource(eResourceType type, const std::string& name) const;
  std::shared_ptr<AbstractResource> CreateResource(eResourceType resourceType, const std::string& resourceName,
                                                   const std::string& resourcePath);
  // A name that is cached already keeps its first resource.
  std::shared_ptr<AbstractResource> CreateResource(eResourceType resourceType, const std::string& resourceName,
                                                   const std::string& assetpath, const std::string& objresource);

 private:
  using Cache = std::map<std::string, std::shared_ptr<AbstractResource>>;
  std::array<Cache, static_cast<int>(eResourceType::Max)> dicResource_;
};

}  // namespace Fizzgrove
