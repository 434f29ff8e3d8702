#pragma once

#include <optional>
#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

class ICoroutineManager;

// Loads built-in resources.
class IAssetManager {
 public:
  virtual ~IAssetManager() = default;

  // T is std::string, for the text itself, or a record to be read from JSON. The answer is empty when the resource is
  // missing or is no T.
  template <class T>
  void LoadAsset(std::string name, Action<float> progressCallback, Action<std::optional<T>> completeCallback) {
    LoadText(std::move(name), progressCallback, {kLasting, [completeCallback](std::optional<std::string> text) {
                                                   if constexpr (std::is_same_v<T, std::string>) {
                                                     completeCallback(text);
                                                   } else {
                                                     completeCallback(text ? Json::Parse<T>(*text) : std::nullopt);
                                                   }
                                                 }});
  }

 protected:
  using TextCallback = Action<std::optional<std::string>>;
  virtual void LoadText(std::string name, Action<float> progressCallback, TextCallback completeCallback) = 0;
};

// Answers on a later frame, and reports its progress.
class ResourcesAssetManager : public IAssetManager {
 public:
  explicit ResourcesAssetManager(ICoroutineManager& coroutineManager) : coroutineManager_(&coroutineManager) {}

 protected:
  void LoadText(std::string name, Action<float> progressCallback, TextCallback completeCallback) override;

 private:
  ICoroutineManager* coroutineManager_;
};

// Answers inside the call, and reports no progress.
class SynchronousResourcesAssetManager : public IAssetManager {
 protected:
  void LoadText(std::string name, Action<float>, TextCallback completeCallback) override {
    completeCallback(Resources::LoadText(name));
  }
};

}  // namespace Fizzgrove
