/*
 * Builds the reports on rewarded and interstitial ads. Completed ads and interstitials go out
 * twice, through Report with the long ad set and through ReportInHouse with a short list under
 * another event name. The funnel uses Report alone, while reward impressions and cancellations use
 * ReportInHouse alone. Both kinds of impression are also passed to AttributionManager. The helpers
 * at the top turn a place or a reward into report items, so that these reports label them alike.
 */
#include <fmt/format.h>

#include <optional>

#include "analytics/AttributionManager.h"
#include "analytics/reports/Catalogue.h"
#include "level/MapData.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

// The two halves of the set that ad reports begin with; the simple report puts the coin balance between them.
constexpr ParamType kAdSetHead[] = {PLAYER_UID,
                                    DID_PLAYER_EVER_PAY,
                                    SESSION_COUNT_PLAY,
                                    PLAYER_DAYS_SINCE_INSTALL,
                                    TIME_STAMP_DAY,
                                    TIME_STAMP_TIME_IN_A_DAY,
                                    PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                    PLAYER_STAGE_HIGHEST_PLAYABLE,
                                    PLAYER_HOURS_SINCE_LAST_SESSION_END,
                                    PLAYER_DAYS_SINCE_LAST_SESSION_END,
                                    WHERE};
constexpr ParamType kAdSetTail[] = {PLATFORM, PLAYER_LOGGED_IN_AS};

// Returns nothing for a place without an entry and leaves the fallback to the caller: Purpose puts
// the enum name there, while the cancel report passes the empty value on.
std::optional<std::string> FindPurpose(AdAccessedBy place) {
  const auto found = Consts::AdLocationNames.find(place);
  if (found == Consts::AdLocationNames.end()) return std::nullopt;
  return found->second;
}

EventParam Purpose(AdAccessedBy place) {
  if (const auto purpose = FindPurpose(place)) return {"purpose", *purpose};
  const std::string name(EnumName(place));
  // The report still goes out, with the enum name as its purpose; the warning shows that
  // AdLocationNames lacks an entry.
  Log::Warning("No ad location/purpose for adAccessedBy value {}", name);
  return {"purpose", name};
}

EventParam LevelOf(AdAccessedBy place) {
  using enum AdAccessedBy;
  // A place that belongs to a level has to be added to this list, or its reports carry level 0.
  const bool aboutALevel = place == Level_Result_Popup || place == Game_Continue || place == Game_Start_HV_Booster ||
                           place == PreMoveBooster || place == Game_Start_Popup;
  // The map pointer is tested before gid is read, so a level place reported with no map loaded
  // also gives 0.
  return {"level", aboutALevel && MapData::main ? MapData::main->gid : 0};
}

ReportItem AccessedBy(AdAccessedBy place) { return {"ACCESSED_BY", EnumText(place)}; }

// Reads the saved flag and does not set it, so the ad being reported counts only if the flag was
// stored beforehand.
ReportItem EverWatchedAd() {
  return {"DID_PLAYER_EVER_WATCH_AD", Common::GetYesOrNo(Prefs::Plain().GetBool("DID_PLAYER_EVER_WATCH_AD"))};
}

ReportItem::Parameters Reward(AdRewardType type, int count) {
  const auto labelled = [](std::string kind, std::string specific) {
    return ReportItem::Parameters{{"AD_REWARD_TYPE", std::move(kind)},
                                  {"AD_REWARD_TYPE_SPECIFIC", std::move(specific)}};
  };
  // Builds both labels from one word: "Coin" with a count of 50 gives the type "Coin" and the
  // specific text "Coin +50".
  const auto counted = [&](const char* kind) { return labelled(kind, fmt::format("{} +{}", kind, count)); };
  switch (type) {
    case AdRewardType::Life:
    case AdRewardType::MessageLife: return counted("Life");
    case AdRewardType::BonusLevelKey: return counted("BounsKey");
    case AdRewardType::Coin: return counted("Coin");
    // Cases that call labelled directly send fixed text, and count has no effect on them. A change
    // to what such a reward gives must be repeated in its text here.
    case AdRewardType::ViralTime: return labelled("Time", "Time -10:00 ");
    case AdRewardType::OneCoin: return labelled("OneCoinRetry", "OneCoinRetry");
    case AdRewardType::Help: return labelled("None", "None");
    case AdRewardType::Star: return labelled("Star, Cookie", "Star +1, Cookie +10");
    case AdRewardType::SpecificTime: return labelled("Time", "Time +5:00:00");
    default: return labelled("Etc", "");
  }
}

}  // namespace

void AppEventManager::SendEventRewardAdImpression(AdAccessedBy place) {
  ReportInHouse("reward_ads_impression", {Purpose(place), LevelOf(place), TestGroup()});
  AttributionManager::AppEventLog(AttributionLogType::RewardAdsImpression);
}

void AppEventManager::SendAppEventRewardAdCanceled(AdAccessedBy place) {
  ReportInHouse("reward_ads_canceled", {EventParam::OptionalText("purpose", FindPurpose(place)), LevelOf(place)});
}

void AppEventManager::SendAppEventAdCompleteSimple(AdAccessedBy place, int moveAdCount) {
  Report(
      "REWARD_AD_WATCHING_COMPLETED_SIMPLE",
      {kAdSetHead, PLAYER_COIN_BALANCE_BEFORE_EVENT, kAdSetTail, {"AD_3MOVE_COUNT", moveAdCount}, AccessedBy(place)});
  ReportInHouse("reward_ads_finished", {Purpose(place)});
}

// Takes the place as ready text and sends it unchanged in both reports, with no lookup in
// AdLocationNames and no AD_3MOVE_COUNT.
void AppEventManager::SendAppEventAdCompleteSimple(const std::string& place) {
  Report("REWARD_AD_WATCHING_COMPLETED_SIMPLE",
         {kAdSetHead, PLAYER_COIN_BALANCE_BEFORE_EVENT, kAdSetTail, {"ACCESSED_BY", place}});
  ReportInHouse("reward_ads_finished", {{"purpose", place}});
}

void AppEventManager::SendAppEventAdCompleted(int /*beforeLife*/, int beforeCoin, AdRewardType rewardType,
                                              int rewardCount, AdAccessedBy place) {
  Report("REWARD_AD_WATCHING_COMPLETED_M_7", {kAdSetHead, kAdSetTail, CoinsBefore(beforeCoin), AccessedBy(place),
                                              EverWatchedAd(), Reward(rewardType, rewardCount)});
  ReportInHouse("reward_ads_finished", {Purpose(place)});
}

void AppEventManager::SendAppEventAdWatchingFunnel(AdCompletedStepReached step, int secondsSinceOpened,
                                                   int /*beforeLife*/, int beforeCoin, AdRewardType rewardType,
                                                   int rewardCount, AdAccessedBy place) {
  // The step's number leads its text, so the labels sort in the order of the enum while the
  // numbers have one digit.
  Report("REWARD_AD_CONVERSION_RATE_M_7",
         {kAdSetHead,
          kAdSetTail,
          CoinsBefore(beforeCoin),
          {"TIME_ELAPSED_SINCE_POPUP_OPENED", secondsSinceOpened},
          EverWatchedAd(),
          AccessedBy(place),
          Reward(rewardType, rewardCount),
          {"AD_COMPLETED_STEP_REACHED", fmt::format("{}. {}", static_cast<int>(step), EnumText(step))}});
}

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy place) {
  Report("INTERSTITIAL_AD_WATCHING_M", {kAdSetHead, kAdSetTail, AccessedBy(place)});
  // The category is the plain enum name, whereas ACCESSED_BY above has gone through
  // GetLogTypeString; the two texts need not match.
  ReportInHouse("interstitial_ads_impression", {{"source_category", std::string(EnumName(place))}, TestGroup()});
  AttributionManager::AppEventLog(AttributionLogType::InterstitialAdsImpression);
}

}  // namespace Fizzgrove
