/*
 * Picks the host, loads the configuration and owns the two view objects built from its prefabs.
 * The configuration acts as the switch: while it is empty, neither the views nor the debugger can
 * be created.
 */
#include "ads/crosspromotion/CrossPromotionDataController.h"

#include "ads/crosspromotion/debug/DebugToolView.h"
#include "ads/crosspromotion/views/CrossPromotionUI.h"

namespace Kestrel::CrossPromotion {

CrossPromotionDataController::CrossPromotionDataController(std::string adKey, bool debugMode)
    : _baseUrl(debugMode ? CrossPromotionConfig::DevUrl() : CrossPromotionConfig::LiveUrl()), _adKey(std::move(adKey)) {
  LoadConfig();
}

void CrossPromotionDataController::LoadConfig() {
  _config = Json::Parse<CrossPromotionConfig>(Resources::LoadText("KestrelCrossPromotionConfig").value_or(""));
}

// Null until CreateUI has built the views, so callers must have that step behind them.
Ref<CrossPromotionUI> CrossPromotionDataController::GetUI() const {
  return _views ? _views->Get<CrossPromotionUI>() : nullptr;
}

void CrossPromotionDataController::CreateUI(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics) {
  if (!_config) return;
  // A repeated call replaces the earlier views instead of leaving two sets alive. GetUI below
  // reads _views, so the assignment must come before Initialize.
  Destroy(_views);
  _views = Instantiate(_config->UIPrefab);
  GetUI()->Initialize(controller, analytics, *_config);
  Scenes::KeepAcrossScenes(_views);
}

void CrossPromotionDataController::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
  if (!_config) return;
  // A second call only shows the existing debugger again; the keys passed with it are not used.
  if (_debugger) return _debugger->SetActive(true);
  _debugger = Instantiate(_config->DebuggerUIPrefab);
  _debugger->Get<Debug::DebugToolView>()->Initialize(devKey, liveKey, true);
  Scenes::KeepAcrossScenes(_debugger);
}

void CrossPromotionDataController::Dispose() {
  _config.reset();
  Destroy(_views);
  Destroy(_debugger);
}

}  // namespace Kestrel::CrossPromotion
