/*
 * Builds the contents of requests from the game's own objects and moves the player record into and
 * out of its server copy. Level headers and boards become plain values and JSON texts in the
 * constructors, with one template filling both kinds of level header. FromPlayer and LoadData are
 * the two directions of the backup; they work on the single PlayerDataManager and share the
 * booster list and the cents factor, so a change to one usually needs its counterpart in the
 * other.
 */
#include "net/Packets.h"

#include <map>

#include "data/PlayerDataManager.h"
#include "frame/Utils.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"

namespace Fizzgrove {
namespace {

constexpr float kCentsPerDollar = 100;
// The position here is the index into the player's BoosterCount, so the order decides which count
// lands in which field: index 2 goes to booster_3. FromPlayer and LoadData both walk this list;
// booster_9 and booster_10 stand outside it.
constexpr std::array kBackedUpBoosters = {
    &BackupUserData::booster_1, &BackupUserData::booster_2, &BackupUserData::booster_3, &BackupUserData::booster_4,
    &BackupUserData::booster_5, &BackupUserData::booster_6, &BackupUserData::booster_7, &BackupUserData::booster_8};

std::string DropTextOf(const MapBoardData& board) {
  const std::string sequential = board.GetGeneratorDropJsonFormat();
  // The comma comes with the sequential text, so without one the result starts directly with the
  // special drops.
  return (sequential.empty() ? "" : sequential + ",") + board.GetGeneratorSpecialDropJsonFormat();
}

// A level's header reads the same in a table row and in a save request.
void FillHeader(auto& header, const MapData& level) {
  header.ab_test = "a";
  header.gid = level.gid;
  header.game_mode = level.target;
  header.move_count = level.moveCount;
  header.map_count = level.SubMapCount();
  header.star_point_1 = level.scorePoint[0];
  header.star_point_2 = level.scorePoint[1];
  header.star_point_3 = level.scorePoint[2];
  header.collect_data = level.GetCollectJsonFormat();
  header.map_mode = level.GetParamJsonFormat();
}

}  // namespace

void ResPacketLoadGameTable::Describe(JsonFields& json) {
  ResPacketBase::Describe(json);
  json("m_SPEC_COIN", m_SPEC_COIN);
  json("m_SPEC_OPTION", m_SPEC_OPTION);
  json("m_SPEC_EVENT", m_SPEC_EVENT);
  json("m_SPEC_EVENT_REWARD", m_SPEC_EVENT_REWARD);
  json("m_SPEC_COLLECT", m_SPEC_COLLECT);
  json("m_SPEC_DYNAMIC_SUC", m_SPEC_DYNAMIC_SUC);
  json("m_SPEC_DYNAMIC_TRY", m_SPEC_DYNAMIC_TRY);
  json("m_SPEC_GAME", m_SPEC_GAME);
  json("m_SPEC_MAP", m_SPEC_MAP);
  json("m_SPEC_AD_INTERSTITIAL", m_SPEC_AD_INTERSTITIAL);
  json("m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE", m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE);
  json("m_SPEC_EVENT_CHRISTMAS_PACKAGE", m_SPEC_EVENT_CHRISTMAS_PACKAGE);
  json("m_SPEC_EVENT_CHRISTMAS_ROULETTE", m_SPEC_EVENT_CHRISTMAS_ROULETTE);
  json("m_SPEC_MELLOW_PUP_TRAIL", m_SPEC_MELLOW_PUP_TRAIL);
}

PacketGameLevelData::PacketGameLevelData(const MapData& level) { FillHeader(*this, level); }

ReqPacketSaveGameData::ReqPacketSaveGameData(const MapData& level) { FillHeader(*this, level); }

PacketGameMapData::PacketGameMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& board)
    : board_data(board.GetBoardJsonFormat(goalTarget)),
      drop(DropTextOf(board)),
      drop_block_prob(board.GetDropBlockProbJsonFormat()),
      gid(gid),
      map_param(board.GetMapParamJsonFormat()),
      mid(mid),
      moving(board.GetMovingJsonFormat()),
      road(board.GetRoadJsonFormat()),
      rotation(board.GetRotaitonJsonFormat()) {}

BackupUserData BackupUserData::FromPlayer() {
  const auto& player = PlayerDataManager::Instance();
  BackupUserData backup;
  backup.gid = player.CurrentLevelNo;
  backup.coin = player.Coin;
  backup.all_clear_level = player.AllLevelCleared;
  backup.pay_count = player.PayCount();
  // Whole cents go into the copy: 2.5 dollars become 250, and LoadData divides by the same factor
  // to get 2.5 back.
  backup.pay_total = static_cast<int>(player.PayTotalDollar() * kCentsPerDollar);
  backup.count_fail_streak = player.lastLevelStreakFailCount;
  for (size_t type = 0; type < kBackedUpBoosters.size(); ++type) {
    backup.*kBackedUpBoosters[type] = player.BoosterCount[type];
  }
  backup.last_daily_bonus = Utils::ConvertToTimestamp(player.lastRecvDailyBonusDateTime);
  // With no marks in the record, etc_1 keeps no value at all, which is not the same as the text of
  // an empty map.
  if (!player.dicSyncToServerEtc.empty()) backup.etc_1 = Json::Write(player.dicSyncToServerEtc);
  return backup;
}

// Overwrites rather than merges: a lower coin or booster count in the copy replaces a higher one
// in the record.
void BackupUserData::LoadData() const {
  if (gid <= 0) return;
  auto& player = PlayerDataManager::Instance();
  player.CurrentLevelNo = gid;
  player.Coin = coin;
  player.AllLevelCleared = all_clear_level == 1;
  player.IsFirstPlayer = first_play == 1;
  player.SetPayCount(pay_count);
  player.SetPayTotalDollar(static_cast<float>(pay_total) / kCentsPerDollar);
  player.lastLevelStreakFailCount = count_fail_streak;
  for (size_t type = 0; type < kBackedUpBoosters.size(); ++type) {
    player.BoosterCount[type] = this->*kBackedUpBoosters[type];
  }
  player.lastLoginDateTime = Utils::UnixTimeStampToDateTime(last_login_datetime);
  // A copy whose bonus time is 0 gets the moment one day ago, not the date that timestamp 0 stands
  // for.
  player.lastRecvDailyBonusDateTime =
      last_daily_bonus == 0 ? Clock::Now().AddDays(-1) : Utils::UnixTimeStampToDateTime(last_daily_bonus);
  // A text that does not parse leaves the record's own marks as they were; one that does replaces
  // them as a whole.
  if (const auto marks = Json::Parse<std::map<std::string, int>>(etc_1.value_or("")))
    player.dicSyncToServerEtc = *marks;
}

}  // namespace Fizzgrove
