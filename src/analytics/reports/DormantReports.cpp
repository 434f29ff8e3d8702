// Reports of features that the game does not offer at present.

#include <fmt/format.h>

#include <map>

#include "ads/feed/RW_main.h"
#include "analytics/reports/Catalogue.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

// Holds the highest level but not the highest stage; a report that wants the stage adds it by
// itself.
constexpr ParamType kPromotionSet[] = {DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL,
                                       PLAYER_LEVEL_HIGHEST_PLAYABLE};
constexpr ParamType kRatingSet[] = {PLAYER_UID, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PREVIOUSLY_FAIL_COUNT};

// Shared by the vote and the download report. The game's name appears only when a choice was made:
// "Vote : " and the name, or else just "Popup Closed".
ReportItem GalaStep(bool chosen, const std::string& gameName) {
  return {"CROSSPROMOTION_STEP_REACHED", chosen ? "Vote : " + gameName : "Popup Closed"};
}

}  // namespace

void AppEventManager::SendAppEventFreeMovePackPurchased(int gid, int moves, int coinBefore,
                                                        FreeMovePackPurchasedBy purchasedBy) {
  // The gid goes in right after the event name, as in the other reports that list LEVEL_NUMBER;
  // reports without a level leave it out.
  Report("FREE_MOVE_PACK_PURCHASED_M", gid,
         {kTimeStamp,
          PLAYER_LIFE_REMAINS,
          PLAYER_DAYS_SINCE_INSTALL,
          DID_PLAYER_EVER_PAY,
          kSpending,
          kHighestPlayable,
          PLAYER_UID,
          LEVEL_NUMBER,
          STAGE_NUMBER,
          LEVEL_PLAY_TYPE,
          LEVEL_GAME_MODE,
          {"NUMBER_OF_MOVES_GIVEN", moves},
          {"PURCHASED_BY", EnumText(purchasedBy)},
          CoinsBefore(coinBefore)});
}

void AppEventManager::SendAppEventLevelResetWithoutUsingMove(int gid) {
  // The coin balance is given here as a bare parameter type, so no value comes from the caller.
  // CoinsBefore, by contrast, carries a number that the caller has noted.
  Report("LEVEL_RESET_WITHOUT_USING_MOVE_M", gid,
         {PLATFORM, PLAYER_LIFE_REMAINS, DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL,
          PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_LOGGED_IN_AS, LEVEL_NUMBER, STAGE_NUMBER, LEVEL_GAME_MODE,
          PLAYER_COIN_BALANCE_BEFORE_EVENT});
}

void AppEventManager::SendAppEventGetPermissionPublish(GetPermissionActionType action) {
  Report("FB_API_POPUP_POSTING_M", {{"ACTION_TYPE", EnumName(action)},
                                    kHighestPlayable,
                                    DID_PLAYER_EVER_PAY,
                                    PLAYER_DAYS_SINCE_INSTALL,
                                    kTimeStamp,
                                    PLAYER_UID,
                                    SESSION_TIME_IN_SECONDS});
}

void AppEventManager::SendAppEventFirstTimeNoMoreLives(int gid) {
  // Sets the flag on each call and does not test it, so keeping this report to the first time is
  // up to the caller.
  Prefs::Plain().SetInt("FirstLifeZero", 1);
  Report("FIRST_TIME_NO_MORE_LIVES_M", gid,
         {PLAYER_UID,
          PLAYER_LOGGED_IN_AS,
          DID_PLAYER_EVER_PAY,
          PLAYER_DAYS_SINCE_INSTALL,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          kHighestPlayable,
          LEVEL_NUMBER_LAST_PLAYED,
          STAGE_NUMBER_LAST_PLAYED,
          {"COUNT_FAIL_STREAK", m_TempBox.countFailStreak},
          IS_FIRST_SESSION,
          SESSION_TIME_IN_SECONDS,
          kSessionCounts});
}

void AppEventManager::SendAppEventLifeEarned(int lives, ItemEarnedBy earnedBy) {
  Report("LIFE_EARNED_M", {{"EARNED_BY", EnumText(earnedBy)},
                           {"HOW_MANY_LIVES", lives},
                           PLAYER_DAYS_SINCE_INSTALL,
                           SESSION_COUNT_PLAY,
                           PLAYER_UID,
                           kTimeStamp});
}

void AppEventManager::SendAppEventMorvaneCrossPromotionConversionRate(bool closed, const std::string& accessedBy) {
  // The promoted game is not an argument: its code is read from RW_main at the call, so the target
  // must still be the one the popup showed. Closing the popup counts as reaching step 1 only, and
  // a click on the download button as step 2.
  Report("CROSS_PROMOTION_CONVERSION_RATE_M",
         {PLAYER_UID,
          kPromotionSet,
          PLAYER_STAGE_HIGHEST_PLAYABLE,
          kTimeAway,
          DID_PLAYER_EVER_PAY,
          PLATFORM,
          PLAYER_LOGGED_IN_AS,
          PLAYER_COIN_BALANCE_BEFORE_EVENT,
          {"GAME_NAME", RW_main::instance().TargetProjectCode},
          {"ACCESSED_BY", accessedBy},
          {"CROSSPROMOTION_STEP_REACHED", closed ? "1. Popup Opened" : "2.Clicked Download Button"}});
}

void AppEventManager::SendAppEventTileGalaVoteConversionRate(bool voted, const std::string& gameName) {
  Report("TILE_GALA_VOTE_CONVERSION_RATE",
         {kPromotionSet, kTimeAway, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT, GalaStep(voted, gameName)});
}

void AppEventManager::SendAppEventTileGalaDownloadConversionRate(bool downloaded, const std::string& gameName) {
  Report("TILE_GALA_DOWNLOAD_CONVERSION_RATE", {kPromotionSet, kTimeAway, DID_PLAYER_EVER_PAY, PLATFORM,
                                                PLAYER_COIN_BALANCE_BEFORE_EVENT, GalaStep(downloaded, gameName)});
}

void AppEventManager::SendAppEventLevelRatingAnswer(int gid, bool good, int stars) {
  Report("LEVEL_RATING_ANSWER_M", gid,
         {kRatingSet,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          {"HOW_MANY_STARS", stars},
          {"WHAT_BUTTON_CLICKED", good ? "GOOD" : "BAD"}});
}

void AppEventManager::SendAppEventLevelRatingConversionRate(int gid, bool responded, int stars) {
  // The stars go out unchanged even when responded is false, so the caller decides which number
  // stands for no answer.
  Report("LEVEL_RATING_CONVERSION_RATE_M", gid,
         {kRatingSet,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          {"DID_PLAYER_RESPOND", Common::GetYesOrNo(responded)},
          {"HOW_MANY_STARS", stars}});
}

void AppEventManager::SendAppEventRandomBoxClosedByX() {
  // The random box set has no level or stage in it, so adding the highest playable pair repeats
  // nothing.
  Report("RANDOMBOX_CLOSED_BY_X", {kRandomBoxSet, kHighestPlayable});
}

void AppEventManager::SendAppEventLAT_CVR(bool accepted) {
  // Only the step depends on the argument; both type fields come from the manager's own functions.
  Report("LAT_CVR_AB_TEST_M", {{"LAT_AB_TEST_TYPE", GetLatType()},
                               {"LAT_ACCECT_TYPE", GetLatTypeAccept()},
                               {"LAT_ACCECT_STEP", accepted ? "acceted" : "popup opened"},
                               PLATFORM,
                               OS_VERSION,
                               PLAYER_UID});
}

// Tries three numbering schemes in turn: exact small numbers, then a range of days, then whole
// hundreds. An index that fits none gives an empty string, which callers must expect.
std::string AppEventManager::GetLocalNotiPushID(int index) {
  // The day lags the index by one here, so 3 gives "RETENTION_D02". There is no entry for 5, which
  // falls through to the empty string.
  static const std::map<int, std::string> kSingle = {
      {1, "RETENTION_D00"},   {2, "RETENTION_D01"},   {3, "RETENTION_D02"},     {4, "RETENTION_D03"},
      {6, "LIFE_RESTORED_1"}, {7, "LIFE_LEFT_INBOX"}, {8, "LIFE_RESTORED_FULL"}};
  static const std::map<int, std::string> kByHundreds = {
      {2, "ENGAGEMENT_LUNCH_TIME"}, {3, "ENGAGEMENT_DINNER_TIME"}, {4, "ENGAGEMENT_BED_TIME"}};
  if (kSingle.contains(index)) return kSingle.at(index);
  // From day 4 on the index is the day plus 100: 107 gives "RETENTION_D07" and 128 gives
  // "RETENTION_D28". Days 0 to 3 have their own entries above, so the range starts at 104.
  if (index >= 104 && index <= 128) return fmt::format("RETENTION_D{:02}", index - 100);
  // The integer division drops the last two digits, so 200 to 299 all give the lunch text and 315
  // gives the dinner text. Indexes 100 to 103 and 129 to 199 divide to 1, which has no entry, and
  // give an empty string.
  return kByHundreds.contains(index / 100) ? kByHundreds.at(index / 100) : "";
}

}  // namespace Fizzgrove
