/*
 * Reports the course of a level: its start, a win, a loss and running out of moves, along with
 * shuffles, unmatched moves, time spent in a scene and single moves. Starts, wins and losses of
 * ordinary levels go to both Report and ReportInHouse, those of trophy levels to ReportInHouse
 * alone. The start report also draws at random whether the moves of that play are collected, and
 * SendUserChipMoveEvent obeys that draw later. Reports of an ending read the start time, the
 * boosters used and the earlier record from shared state, so they must run before that state is
 * reset for the next play.
 */
#include <algorithm>
#include <cmath>

#include "analytics/UserChipMoveEventData.h"
#include "analytics/reports/Catalogue.h"
#include "play/GameFailResultReason.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

// Number of booster slots in a win report. The parameter names are numbered from 1, so changing
// this adds or removes parameters.
constexpr std::size_t kReportedItemCount = 5;
// Longest stay in a scene that is still reported, just under ten minutes. SendAppEventTimeSpent
// drops longer ones instead of cutting them down to this value.
constexpr int kMaxTimeSpentSeconds = 599;
// Fallback handed to Progress by the reports of a lost or quit level. The out-of-moves reports
// hand over 0 instead, so the two kinds are told apart when there are no goals to measure.
constexpr float kLostProgressWithoutGoals = 100;

// Closes the parameter lists of the win, win score and loss reports. A change here alters all
// three.
constexpr ParamType kLevelEndSet[] = {BUFFS_APPLIED, PLAYER_LIFE_REMAINS, PLAYER_UID, TIME_STAMP_DAY,
                                      TIME_STAMP_TIME_IN_A_DAY};

// Negative when the given time lies ahead of the clock, for example after the clock was set back.
// Both users deal with that: PlayTime raises it to 0 and SendAppEventTimeSpent drops the report.
double SecondsSince(DateTime time) { return (Clock::Now() - time).TotalSeconds(); }

// The first boosters used, the result and the earlier record: how both reports of a win begin.
ReportItem::Parameters ClearResult(int stars, int score) {
  // Held by reference, as the order of use is only read here.
  const auto& used = Box().listUsedBoosterOrder;
  ReportItem::Parameters result;
  // Always writes five entries so that the event keeps a fixed shape. With two boosters used,
  // slots 1 and 2 carry their names and slots 3 to 5 the name of BoosterType::NONE; a sixth
  // booster is left out. The size check must come before the index, or a short list would be read
  // past its end.
  for (std::size_t i = 0; i < kReportedItemCount; ++i) {
    result.push_back({"ITEM_TYPE_USED_" + std::to_string(i + 1),
                      Common::GetBoosterName(i < used.size() ? used[i] : BoosterType::NONE)});
  }
  // The earlier counts and stars describe the player before this win, so they must not yet include
  // it when the report is built.
  result.insert(result.end(), {{"GAME_RESULT_NUMBER_OF_STARS", stars},
                               {"GAME_RESULT_SCORE", score},
                               {"PREVIOUSLY_PLAYED_COUNT", Box().prevGamePlayCount},
                               {"PREVIOUSLY_FAIL_COUNT", Box().prevGameFailCount},
                               {"PREVIOUS_RECORD_NUMBER_OF_STARS", Box().prevGameStar}});
  return result;
}

ReportItem PlayTime() {
  // Rounds to the nearest second and never goes below zero: 83.6 seconds gives 84, and a start
  // time 2.3 seconds in the future gives 0.
  return {"PLAYTIME_IN_SECONDS", std::max(0, static_cast<int>(std::lround(SecondsSince(Box().dateTimeGameStart))))};
}

ReportItem AreaTutorial() {
  // Three states are held in one number: 0 means that no tutorial applies, 1 gives yes and any
  // other value gives no.
  const int played = Box().didAreaTutorialPlay;
  return {"AREA_TUTORIAL", played == 0 ? "N/A" : Common::GetYesOrNo(played == 1)};
}

const char* QuitText(int didPlayerQuit) {
  // 0 stands for a level that was not quit, -1 for a plain quit, and any other value is reported
  // as quitting to retry.
  if (didPlayerQuit == 0) return "NO";
  return didPlayerQuit == -1 ? "YES" : "YES-retry";
}

const char* EndingText(GameFailResultReason reason) {
  // Only the quit button and a clear have their own text. Any other reason, including one added
  // later, counts as "Failed".
  if (reason == GameFailResultReason::UserManualQuitButton) return "Dropped";
  return reason == GameFailResultReason::Clear ? "Cleared" : "Failed";
}

}  // namespace

// The earlier record comes in as arguments here, while the win reports read theirs from Box(). The
// pre-booster flags, the session id and wasCleared go to the in-house event alone.
void AppEventManager::SendAppEventLevelStart(int gid, int prevPlayCount, int prevClearCount, int prevFailCount,
                                             int prevStars, int prevHighScore, bool isPartyTimeOn,
                                             const std::string& sessionId, bool usedPreBooster1, bool usedPreBooster2,
                                             bool usedPreBooster3, bool wasCleared) {
  Report("LEVEL_STARTED_M", gid,
         {{"PREVIOUSLY_PLAYED_COUNT", prevPlayCount},
          {"PREVIOUSLY_CLEARED_COUNT", prevClearCount},
          {"PREVIOUSLY_FAIL_COUNT", prevFailCount},
          {"PREVIOUS_RECORD_NUMBER_OF_STARS", prevStars},
          {"PREVIOUS_RECORD_HIGH_SCORE", prevHighScore},
          PLAYER_COIN_BALANCE_BEFORE_EVENT,
          {"IS_WINNING_STREAK_EVENT_ON", isPartyTimeOn},
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_GAME_MODE,
          LEVEL_PLAY_TYPE,
          PLATFORM,
          PLAYER_LIFE_REMAINS,
          PLAYER_UID,
          PLAYER_DAYS_SINCE_INSTALL,
          BUFFS_APPLIED,
          kTimeStamp});
  ReportInHouse("level_start", {{"level", gid},
                                {"was_cleared", wasCleared},
                                {"booster_1_usage", usedPreBooster1},
                                {"booster_2_usage", usedPreBooster2},
                                {"booster_3_usage", usedPreBooster3},
                                {"session_id", sessionId},
                                TestGroup()});
  // One draw per level start, so a play has either all of its moves collected or none. The
  // comparison is strict: with a ratio of 0.25 a draw of 0.1 turns collecting on and a draw of
  // 0.25 does not.
  m_TempBox.IsMoveDetailCollectEnabled = Random::Services().Value() < m_TempBox.MoveDetailsCollectRatio;
}

// Trophy levels have their own event name and no pre-booster parameters. No draw for move details
// is made here.
void AppEventManager::SendAppEventTrophyLevelStart(int gid, const std::string& sessionId, bool wasCleared) {
  ReportInHouse(Consts::TrophyLevelStart,
                {{"level", gid}, {"was_cleared", wasCleared}, {"session_id", sessionId}, TestGroup()});
}

// The star count and moves left go to both events, the score to the first one only, and the
// skipped finale to the in-house one only.
void AppEventManager::SendAppEventLevelClear(int gid, int stars, int score, int movesLeft, const std::string& sessionId,
                                             bool isFinaleSkipped) {
  Report("LEVEL_CLEARED_M", gid,
         {ClearResult(stars, score),
          PlayTime(),
          {"NUMBER_OF_MOVES_LEFT", movesLeft},
          NUMBER_OF_ITEMS_USED,
          AreaTutorial(),
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_GAME_MODE,
          IS_FIRST_CLEAR,
          LEVEL_PLAY_TYPE,
          kLevelEndSet});
  ReportInHouse("level_clear", {{"level", gid},
                                {"stars", stars},
                                {"left_moves", movesLeft},
                                {"is_finale_skipped", isFinaleSkipped},
                                {"session_id", sessionId},
                                TestGroup()});
}

void AppEventManager::SendAppEventTrophyLevelClear(int gid, const std::string& sessionId) {
  ReportInHouse(Consts::TrophyLevelClear, {{"level", gid}, {"session_id", sessionId}, TestGroup()});
}

void AppEventManager::SendAppEventLevelClearScore(int gid, int stars, int score, int movesLeft) {
  // A best score of 0 means that there is nothing to beat, so the answer is "N/A" rather than yes.
  // Otherwise the score must be strictly higher: with a best of 5000, 5000 gives no and 5001 gives
  // yes. The field must still hold the old best, so call this before the new score is stored
  // there.
  const int best = m_TempBox.prevGameBestScore;
  Report("LEVEL_CLEAR_SCORE_M", gid,
         {ClearResult(stars, score),
          {"IS_HIGH_SCORE", best == 0 ? "N/A" : Common::GetYesOrNo(best < score)},
          {"NUMBER_OF_MOVES_LEFT", movesLeft},
          NUMBER_OF_ITEMS_USED,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_PLAY_TYPE,
          LEVEL_GAME_MODE,
          IS_FIRST_CLEAR,
          kLevelEndSet});
}

void AppEventManager::SendAppEventPopupLevelCleared() {
  const StageClearPopupClosedAction action = m_TempBox.stageClearedPopupClosedAction;
  // Nothing is sent until an action has been recorded for the popup.
  if (action == StageClearPopupClosedAction::None) return;
  // Closing the popup is reported as "X"; the other actions use the text of their enum value.
  Report("POPUP_LEVEL_CLEARED",
         {{"PLAYER_ACTION", action == StageClearPopupClosedAction::Close ? "X" : EnumText(action)},
          {"PREVIOUSLY_PLAYED_COUNT", m_TempBox.prevGamePlayCount}});
}

// The two events learn about quitting from different places: DID_PLAYER_QUIT comes from the stored
// didPlayerQuit, and the in-house event name from the isForcedQuit argument. A caller has to keep
// both in step. The star count is accepted but not sent.
void AppEventManager::SendAppEventLevelFail(int gid, int /*stars*/, int score, int movesLeft, GoalCounts goalsLeft,
                                            const std::string& sessionId, bool isForcedQuit) {
  Report("LEVEL_FAILED_M", gid,
         {{"LEVEL_OBJECTIVE_LEFT", Sum(goalsLeft)},
          NUMBER_OF_ITEMS_USED,
          {"GAME_RESULT_SCORE", score},
          PlayTime(),
          {"NUMBER_OF_MOVES_LEFT", movesLeft},
          {"DID_PLAYER_QUIT", QuitText(m_TempBox.didPlayerQuit)},
          AreaTutorial(),
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_GAME_MODE,
          LEVEL_PLAY_TYPE,
          kLevelEndSet});
  ReportProgress(isForcedQuit ? "level_quit" : "level_fail", gid, Progress(goalsLeft, kLostProgressWithoutGoals),
                 sessionId);
}

// Mirrors the in-house half of SendAppEventLevelFail under the trophy event names, with the same
// fallback progress.
void AppEventManager::SendAppEventTrophyLevelFail(int gid, const std::string& sessionId, int /*movesLeft*/,
                                                  GoalCounts goalsLeft, bool isForcedQuit) {
  ReportProgress(isForcedQuit ? Consts::TrophyLevelQuit : Consts::TrophyLevelFail, gid,
                 Progress(goalsLeft, kLostProgressWithoutGoals), sessionId);
}

// Sent when the moves run out, which need not be the end of the play, so it has its own name and a
// fallback progress of 0.
void AppEventManager::SendAppEventOutOfMoves(int gid, const std::string& sessionId, GoalCounts goalsLeft) {
  ReportProgress("out_of_moves", gid, Progress(goalsLeft, 0), sessionId);
}

void AppEventManager::SendAppEventTrophyOutOfMoves(int gid, const std::string& sessionId, GoalCounts goalsLeft) {
  ReportProgress(Consts::TrophyOutOfMove, gid, Progress(goalsLeft, 0), sessionId);
}

// Gives the quit, fail and out-of-moves events of ordinary and trophy levels the same four
// parameters, so one query can cover them.
void AppEventManager::ReportProgress(const std::string& name, int gid, float progress, const std::string& sessionId) {
  ReportInHouse(name, {{"level", gid}, {"progress", progress}, {"session_id", sessionId}, TestGroup()});
}

void AppEventManager::SendAppEventFirstTimeLevelFailed(int gid) {
  // The flag is stored in the preferences and also in memory. It is not tested here, so the caller
  // must make sure that this runs for the first failure only.
  Prefs::Plain().SetInt("FirstLevelFail", 1);
  m_TempBox.IsFirstLevelFail = true;
  Report(
      "FIRST_TIME_LEVEL_FAILED_M", gid,
      {PLAYER_LOGGED_IN_AS, PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_LEVEL_HIGHEST_PLAYABLE,
       LEVEL_NUMBER, STAGE_NUMBER, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY});
}

// The count covers the play as a whole, and isClearStage tells how that play ended, so this
// belongs at the end of a level.
void AppEventManager::SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount) {
  Report("MISC_SHUFFLE_OCCURRED_M", gid,
         {BUFFS_APPLIED,
          PLAYER_UID,
          kTimeStamp,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_PLAY_TYPE,
          LEVEL_GAME_MODE,
          IS_THIS_LEVEL_EVER_CLEARED,
          {"HOW_MANY_TIMES", shuffleCount},
          {"DID_CLEAR", Common::GetYesOrNo(isClearStage)},
          NUMBER_OF_ITEMS_USED});
}

void AppEventManager::SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid) {
  // A play without unmatched moves sends nothing, so this event cannot be used to count plays.
  if (m_TempBox.GameUnMatchedMoveBlockCount == 0) return;
  Report("MISC_PERFORM_UNMATCHED_MOVE_M", gid,
         {{"FINISHED_LEVEL_AS", EndingText(resultReason)},
          {"USED_HOW_MANY_MOVES", m_TempBox.UsedMoveCount},
          {"HOW_MANY_TIMES", m_TempBox.GameUnMatchedMoveBlockCount},
          PLAYER_UID,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          PLAYER_DAYS_SINCE_INSTALL,
          kHighestPlayable,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          kSpending});
}

void AppEventManager::SendAppEventTimeSpent(SceneType sceneType, int gid) {
  // Measured before the next line moves the start. The fraction is cut off, not rounded, so 599.9
  // seconds counts as 599 and is still sent, while 600.2 becomes 600 and is dropped.
  const double seconds = std::trunc(SecondsSince(m_TempBox.dateTimeSpendStart));
  // Restarted ahead of the range check on purpose of order: even when this stay is dropped, the
  // next one starts counting from now and does not include it.
  m_TempBox.dateTimeSpendStart = Clock::Now();
  // Drops stays that are too long to be believable as play time, and negative ones caused by a
  // clock that was set back.
  if (seconds < 0 || seconds > kMaxTimeSpentSeconds) return;
  Report("TIME_SPENT_M_2", gid,
         {{"TIME_SPENT_IN_SECOND", static_cast<int>(seconds)},
          {"WHERE", Common::GetWhereSceneType(sceneType)},
          ORIENTATION,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_PLAY_TYPE,
          PLAYER_UID,
          DID_PLAYER_EVER_PAY,
          PLAYER_DAYS_SINCE_INSTALL,
          PLAYER_DAYS_SINCE_LAST_PURCHASE,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          PLATFORM});
}

void AppEventManager::SendUserChipMoveEvent(const UserChipMoveEventData& move) {
  // Both switches must be on: CollectMoveDetails as the general one, and the draw made by
  // SendAppEventLevelStart for this play.
  if (!m_TempBox.CollectMoveDetails || !m_TempBox.IsMoveDetailCollectEnabled) return;
  // The keys say block and powerup where the fields say chip. Counts are kept apart for what the
  // move itself did and what the match did, so the two must be added for a total.
  ReportInHouse("player_move_detail", {{"session_id", move.SessionId},
                                       {"block1_x", move.Chip1X},
                                       {"block1_y", move.Chip1Y},
                                       {"block1_type", move.Chip1Type},
                                       {"block1_cornerness", move.Chip1Cornerness},
                                       {"block2_x", move.Chip2X},
                                       {"block2_y", move.Chip2Y},
                                       {"block2_type", move.Chip2Type},
                                       {"block2_cornerness", move.Chip2Cornerness},
                                       {"blocks_removed_by_move", move.ChipsRemovedByMove},
                                       {"objectives_removed_by_move", move.ObjectivesRemovedByMove},
                                       {"powerups_generated_by_move", move.PowerUpsGeneratedByMove},
                                       {"powerups_used_by_move", move.PowerUpsUsedByMove},
                                       {"blocks_removed_by_match", move.ChipsRemovedByMatch},
                                       {"objectives_removed_by_match", move.ObjectivesRemovedByMatch},
                                       {"powerups_generated_by_match", move.PowerUpsGeneratedByMatch},
                                       {"powerups_used_by_match", move.PowerUpsUsedByMatch}});
}

}  // namespace Fizzgrove
