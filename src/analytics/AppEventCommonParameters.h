#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "analytics/AppEventTypes.h"
#include "analytics/ParamType.h"
#include "frame/Prelude.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace Fizzgrove {

enum class BoosterType;
enum class SceneType;
enum class ServerItemIndex;

// The facts about the player, the device, the session and a level that many reports carry, and the labels and day
// counts that they share.
class AppEventCommonParameters {
 public:
  using ParamMap = std::map<std::string, platform::AnalyticsValue>;

  // Where the install came from.
  static inline std::string adNetworkName;
  static inline std::string adCampaignName;

  static platform::AnalyticsParameter SetParamAnalytics(ParamType type);
  static platform::AnalyticsParameter SetParamAnalyticsIncGID(ParamTypeIncGID type, int gid);
  static std::vector<platform::AnalyticsParameter> SetCommonAnalyticsParamList(
      std::span<const ParamType> types, std::span<const ParamTypeIncGID> levelTypes = {}, int gid = 0);

  // The same facts as entries of a map. This shape leaves some out and gives levels as plain numbers.
  static void SetParam(ParamMap& map, ParamType type);
  static void SetParamIncGID(ParamMap& map, ParamTypeIncGID type, int gid);
  static void SetCommonParamList(ParamMap& map, std::span<const ParamType> types,
                                 std::span<const ParamTypeIncGID> levelTypes = {}, int gid = 0);

  // Whether a local time lies before now and on another calendar day.
  static bool IsDifferentDay(DateTime time);
  // Calendar days up to now, in UTC and in local time; 0 for a time that has not passed.
  static int GetDurationDays(std::int64_t unixSeconds);
  static int GetDurationLocalDays(DateTime time);
  // Days begun since the install: 0 on its own date, and -1 when it is not known.
  static int GetDurationAfterAccountCreated();
  // Stores now as the time of the install unless one is stored.
  static void RecordInstallTime();

  static std::string GetPlatformName();
  static std::string GetCoinNeedForWhatString(CoinCategory category);
  static std::string GetCoinCategroyString(CoinCategory category);
  static std::string GetWhereSceneType(SceneType scene);
  static std::string GetBoosterName(BoosterType type);
  static std::string GetServerItemRewardType(ServerItemIndex item, bool forStepSpin = false);
  static std::string GerServerItemNameForAppEvent(ServerItemIndex item);
  static std::string GetServerItemRewardTypeSpecific(ServerItemIndex item, int count, int buffTime = 0);
  static std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex item, int count) {
    return GetServerItemRewardTypeSpecific(item, count);
  }
  static std::string GetServerItemIndexName(ServerItemIndex item);
  static const char* GetYesOrNo(bool yes) { return yes ? "YES" : "NO"; }
};

}  // namespace Fizzgrove
