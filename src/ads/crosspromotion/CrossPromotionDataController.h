#pragma once

#include <optional>
#include <string>

#include "ads/crosspromotion/CrossPromotionConfig.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionAnalytics;
class CrossPromotionUI;
class ICrossPromotionController;

// Holds what one instance of the service was set up with: its address, its key, its configuration and its views.
class CrossPromotionDataController {
 public:
  CrossPromotionDataController(std::string adKey, bool debugMode);

  const std::string& GetUrl() const { return _baseUrl; }
  const std::string& GetAdKey() const { return _adKey; }
  // Empty when the resource is missing.
  const std::optional<CrossPromotionConfig>& GetConfig() const { return _config; }
  Ref<CrossPromotionUI> GetUI() const;

  void CreateUI(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics);
  void OpenDebugger(const std::string& devKey, const std::string& liveKey);
  // Forgets the configuration and destroys the views.
  void Dispose();

  Color BannerBackgroundColor = Color::White();

 private:
  void LoadConfig();

  std::string _baseUrl;
  std::string _adKey;
  std::optional<CrossPromotionConfig> _config;
  Ref<SceneObject> _views;
  Ref<SceneObject> _debugger;
};

}  // namespace Kestrel::CrossPromotion
