/*
 * Reads a built-in text one frame after it is asked for, in a routine that the coroutine manager
 * runs, and hands the result to a callback.
 */
#include "frame/ICoroutineManager.h"
#include "frame/resources/IAssetManager.h"

namespace Fizzgrove {
namespace {

Routine Load(std::string name, Action<float> progressCallback, Action<std::optional<std::string>> completeCallback) {
  progressCallback(0);
  co_await NextFrame();
  const std::optional<std::string> text = Resources::LoadText(name);
  progressCallback(1);
  // A missing text still reaches the callback, as an empty optional, after progress has gone to 1.
  if (!text) Log::Error("[ResourcesAssetManager] Failed to load");
  completeCallback(text);
}

}  // namespace

void ResourcesAssetManager::LoadText(std::string name, Action<float> progressCallback, TextCallback completeCallback) {
  coroutineManager_->Coroutine(Load(std::move(name), std::move(progressCallback), std::move(completeCallback)));
}

}  // namespace Fizzgrove
