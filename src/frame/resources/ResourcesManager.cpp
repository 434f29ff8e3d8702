/*
 * Looks templates up by name and keeps the answers in one map per resource type, so that a
 * repeated request through CreatePrefabResource gets the same shared object. A miss asks the
 * layouts whether the name is a template and stores a resource either way. A name without a
 * template therefore has an entry too, with empty ResourceData.
 */
#include "frame/resources/ResourcesManager.h"

namespace Fizzgrove {

std::shared_ptr<PrefabResource> ResourcesManager::CreatePrefabResource(const std::string& name,
                                                                       const std::string& path) {
  const auto cached = FindResource(eResourceType::Prefab, name);
  // CreateResource gives null for an empty name, and the cast passes that null on.
  return std::dynamic_pointer_cast<PrefabResource>(cached ? cached : CreateResource(eResourceType::Prefab, name, path));
}

std::shared_ptr<AbstractResource> ResourcesManager::FindResource(eResourceType type, const std::string& name) const {
  // at() throws for a type outside the array, such as Max, whose index 1 is one past the single
  // map.
  const Cache& cache = dicResource_.at(static_cast<int>(type));
  const auto entry = cache.find(name);
  return entry == cache.end() ? nullptr : entry->second;
}

std::shared_ptr<AbstractResource> ResourcesManager::CreateResource(eResourceType resourceType,
                                                                   const std::string& resourceName,
                                                                   const std::string& resourcePath) {
  if (resourceName.empty()) return nullptr;
  return CreateResource(resourceType, resourceName, resourcePath,
                        Layouts::HasTemplate(resourceName) ? resourceName : "");
}

std::shared_ptr<AbstractResource> ResourcesManager::CreateResource(eResourceType resourceType,
                                                                   const std::string& resourceName,
                                                                   const std::string& assetpath,
                                                                   const std::string& objresource) {
  const auto resource = std::make_shared<PrefabResource>();
  resource->ResourceData = objresource;
  resource->Name = resourceName;
  resource->Assetpath = assetpath;
  // emplace leaves an existing entry alone, so for a repeated name the returned object is a new
  // one that the cache does not hold.
  dicResource_.at(static_cast<int>(resourceType)).emplace(resourceName, resource);
  return resource;
}

}  // namespace Fizzgrove
