/*
 * Describes the configuration read from JSON and gives the two host addresses, of which an
 * instance picks one when it is constructed.
 */
#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Kestrel::CrossPromotion {

// The resource "KestrelCrossPromotionConfig".
struct CrossPromotionConfig {
  static constexpr const char* SdkVersion = "1.2.0";
  static std::string DevUrl() { return Settings::Text("crossPromotion.devUrl"); }
  static std::string LiveUrl() { return Settings::Text("crossPromotion.liveUrl"); }

  // A field missing from this list would not take part in the JSON exchange and would keep its
  // default.
  void Describe(JsonFields& field) {
    field("NetworkTimeOut", NetworkTimeOut)("VideoLoadingTimeOut", VideoLoadingTimeOut);
    field("UIPrefab", UIPrefab)("DebuggerUIPrefab", DebuggerUIPrefab);
  }

  int NetworkTimeOut = 0;       // Seconds.
  int VideoLoadingTimeOut = 0;  // Seconds.
  std::string UIPrefab;         // The template of the views.
  std::string DebuggerUIPrefab;
};

}  // namespace Kestrel::CrossPromotion
