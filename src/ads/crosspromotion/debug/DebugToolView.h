#pragma once

#include <memory>
#include <string>

#include "ads/crosspromotion/CrossPromotionCallbacks.h"

namespace Kestrel::CrossPromotion {
class CrossPromotionController;
}

namespace Kestrel::CrossPromotion::Debug {

using DebugToolCallbacks = CrossPromotionInternalCallbacks;

// An on-screen test harness that runs a private instance of the service against the test or the live host. That
// instance has its own events, cache folder and random user; switching hosts discards it and cancels its requests.
class DebugToolView : public Behaviour {
 public:
  // The first call wins.
  void Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode);

  CrossPromotionController& Controller() const { return *_controller; }
  DebugToolCallbacks& ToolCallbacks() { return _toolCallbacks; }
  bool DebugMode() const { return _debugMode; }

  void Awake() override;
  void OnDestroy() override { Discard(); }

 private:
  void ResetCrossPromotion(bool debugMode);
  void Discard();
  void UpdateUI();
  void ShowInitialized(bool initialized);

  DebugToolCallbacks _toolCallbacks;
  std::shared_ptr<CrossPromotionController> _controller;
  std::string _devKey;
  std::string _liveKey;
  bool _debugMode = true;
};

}  // namespace Kestrel::CrossPromotion::Debug
