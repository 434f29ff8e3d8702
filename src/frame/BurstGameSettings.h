#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The build's identifiers and addresses, from the section "app" of the settings.
class BurstGameSettings {
 public:
  static std::string BundleName() { return Settings::Text("app.bundleName"); }
  static std::string AppStoreID() { return Settings::Text("app.appStoreId"); }
  static std::string OneStoreID() { return Settings::Text("app.oneStoreId"); }
  static std::string GameServerURL() { return Settings::Text("app.gameServerUrl"); }
  static std::string PushAppID() { return Settings::Text("app.pushAppId"); }
  static std::string QVCrossPromotionAppID() { return Settings::Text("app.crossPromotionAppId"); }
  static std::string AttributionAppToken() { return Settings::Text("app.attributionAppToken"); }
  static std::string AttributionPurchaseToken() { return Settings::Text("app.attributionPurchaseToken"); }
  // The setting "app.supportUrl": a web address, or a page below the asset folder whose "{language}" is filled with the
  // column of the player's language, or "en" where no page of that language exists.
  static std::string CSLinkURL();
  // The store's page of an app, but for the app's id at its end.
  static std::string StoreDetailsURL() { return Settings::Text("app.storeHost") + "store/apps/details?id="; }
};

}  // namespace Fizzgrove
