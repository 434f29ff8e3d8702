#pragma once

#include <string>

#include "frame/Prelude.h"
#include "frame/texts/Language.h"

namespace Fizzgrove {

enum class StoreMarket { Unknown, GooglePlay, AppStore, AmazonStore, OneStore, Canvas };
enum class BuildPlatform { Google, Apple, Amazon };

// The resource "config.json.android".
struct ConfigJson {
  std::string AppVersion = "1.0.0";
  int AppVersionNumber = 100000;  // major * 100000 + minor * 100 + patch

  void Describe(JsonFields& field) { field("AppVersion", AppVersion); }
};

// What holds for the whole of this build.
class GlobalSetting {
 public:
  static constexpr int FPS = 60;      // In the first scene and the lobby.
  static constexpr int LOW_FPS = 60;  // In a level.
  static constexpr bool IsLive = true;
  static constexpr BuildPlatform Platform = BuildPlatform::Google;

  static inline StoreMarket storeMarket = StoreMarket::GooglePlay;
  static inline int MapVersion = 1;  // The server's version of the board table.
  static inline ConfigJson ConfigData;

  static void LoadConfigData();
  static Language GetSystemLanguage();
};

}  // namespace Fizzgrove
