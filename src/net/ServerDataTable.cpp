// Taking tables in, from a reply or from their files.

#include "net/ServerDataTable.h"

#include "ads/interstitial/IInterstitialAdConditionDataManager.h"
#include "data/PlayerDataManager.h"
#include "events/christmas/IChristmasEventManager.h"
#include "events/quests/DailyQuestManager.h"
#include "events/season/CommonServerDataTable.h"
#include "level/MapData.h"
#include "net/LocalDataManager.h"
#include "platform/analytics/CrashReporting.h"

namespace Fizzgrove {
namespace {

using Local = LocalDataManager;
using Reply = ResPacketLoadGameTable;

// Since emplace does not overwrite, the first of several rows with the same id wins: of two rows
// with id 7, the later one is dropped. Callers assign the result over their old map, so rows that
// are no longer sent disappear.
template <class Row>
std::map<int, Row> ById(const std::vector<Row>& rows) {
  std::map<int, Row> store;
  for (const Row& row : rows) store.emplace(row.id, row);
  return store;
}

// The rows of a table's stored file, or of its built-in copy where there is no stored one or it does not read: such a
// file (one written by an older build with a text past today's bound, say) is damaged, and is set aside so that the
// next sync asks for the table again.
template <class Rows, class Parse>
std::optional<Rows> ReadStoredOrBuiltIn(const std::string& fileName, Parse parse) {
  // An empty text counts as no stored file: it leads straight to the built-in copy, and nothing is
  // set aside.
  if (const std::string stored = Local::GetFileContents(fileName, true); !stored.empty()) {
    std::string refusal;
    // The parser may explain in `refusal` why it gave up; that reason goes along with the file,
    // with a general one in its place when it left none.
    if (std::optional<Rows> rows = parse(stored, &refusal)) return rows;
    Local::SetAsideDamaged(fileName, refusal.empty() ? "its content does not read as its table" : refusal);
  }
  const std::string builtIn = Local::GetBuiltInContents(fileName);
  // A table without a built-in copy ends here without a report. Only a copy that exists and does
  // not parse is logged below, and in both cases the caller gets no value and keeps what it had.
  if (builtIn.empty()) return std::nullopt;
  std::optional<Rows> rows = parse(builtIn, nullptr);
  if (!rows) platform::CrashReporting().LogException(std::runtime_error(fileName + " does not hold a table"));
  return rows;
}

// A level file holds bare rows, or a whole reply of the editor's with the rows in its first member.
template <class EditorReply, class Row>
bool ReadLevelFile(const std::string& fileName, const std::string& member, std::vector<Row> EditorReply::*rowsOfReply,
                   void (*receive)(const std::vector<Row>&)) {
  // Captures by reference, which works because ReadStoredOrBuiltIn calls it before returning. It
  // serves the stored and the built-in text alike, so either may have either shape.
  const auto parse = [&](const std::string& text, std::string* refusal) -> std::optional<std::vector<Row>> {
    // The test is on the first characters: with member "game", a text starting {"game is read as a
    // reply, while one starting with [ is read as bare rows. White space before or after the brace
    // would send a reply down the wrong branch.
    if (!text.starts_with("{\"" + member)) return Json::Parse<std::vector<Row>>(text, refusal);
    if (const auto reply = Json::Parse<EditorReply>(text, refusal)) return (*reply).*rowsOfReply;
    return std::nullopt;
  };
  const auto rows = ReadStoredOrBuiltIn<std::vector<Row>>(fileName, parse);
  if (rows) receive(*rows);
  // False means that neither copy could be read; `receive` was not called then, so MapData still
  // has its former levels.
  return rows.has_value();
}

}  // namespace

ServerDataTable::ServerDataTable() : CServerDataTable(std::make_shared<CommonServerDataTable>()) {}

// Forgets which tables were taken and written, but not their rows. The next LoadTableFromLocalFile
// thus reads every table again, except those that a SetTable in between has taken.
void ServerDataTable::InitTable() {
  listLoadedTable.clear();
  storedFiles_.clear();
}

void ServerDataTable::SetTable(const Reply* res) {
  if (!res) return;
  // A copy, because the caller's reply may be gone by the time LoadTableFromLocalFile writes the
  // files. Only the latest reply is kept, so the files of one have to be written before the next
  // is taken.
  serverTable = std::make_shared<Reply>(*res);
  // `table` is one of the reply's optionals and `load` the method for its content. A table that
  // was not sent is skipped, so it stays unmarked and is read from its file later.
  const auto take = [this](const auto& table, auto load) {
    if (table) (this->*load)(*table);
  };
  take(res->m_SPEC_COIN, &ServerDataTable::LoadTableSpecCoin);
  take(res->m_SPEC_OPTION, &ServerDataTable::LoadTableSpecOption);
  take(res->m_SPEC_GAME, &ServerDataTable::LoadTableSpecGameLevelData);
  take(res->m_SPEC_EVENT, &ServerDataTable::LoadTableSpecEvent);
  take(res->m_SPEC_EVENT_REWARD, &ServerDataTable::LoadTableSpecEventReward);
  take(res->m_SPEC_MAP, &ServerDataTable::LoadTableSpecGameMapData);
  take(res->m_SPEC_COLLECT, &ServerDataTable::LoadTableSpecCollect);
  take(res->m_SPEC_DYNAMIC_SUC, &ServerDataTable::LoadTableSpecDynamicSuc);
  take(res->m_SPEC_DYNAMIC_TRY, &ServerDataTable::LoadTableSpecDynamicTry);
  take(res->m_SPEC_AD_INTERSTITIAL, &ServerDataTable::LoadTableInterstitialAd);
  take(res->m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE, &ServerDataTable::LoadTableChristmasCoinPackage);
  take(res->m_SPEC_EVENT_CHRISTMAS_PACKAGE, &ServerDataTable::LoadTableChristmasPackage);
  take(res->m_SPEC_EVENT_CHRISTMAS_ROULETTE, &ServerDataTable::LoadTableChristmasRoulette);
  take(res->m_SPEC_MELLOW_PUP_TRAIL, &ServerDataTable::LoadTableDailyQuest);
}

void ServerDataTable::Store(const std::string& fileName, const std::string& json) {
  // The name is added only after a successful write, so WasStored does not report a file whose
  // write failed.
  if (Local::SaveFile(false, fileName, json)) storedFiles_.insert(fileName);
}

// Handles one table in one of three ways. If it is not marked as taken, it is read from its file,
// and `take` marks it. If it came with the kept reply, it is written. If it was taken earlier and
// the reply does not hold it, nothing happens. After a reply with coins but no options, the coin
// file is written and the option file is read.
template <class Table>
void ServerDataTable::StoreOrRead(const std::string& fileName, std::optional<Table> Reply::*received,
                                  void (ServerDataTable::*take)(const Table&)) {
  if (!listLoadedTable.contains(fileName)) {
    const auto parse = [](const std::string& text, std::string* refusal) { return Json::Parse<Table>(text, refusal); };
    if (const auto table = ReadStoredOrBuiltIn<Table>(fileName, parse)) (this->*take)(*table);
  } else if (serverTable && (*serverTable).*received) {
    // Written from the reply and not from the maps, which have dropped duplicate rows and changed
    // keys, as with the coins' lid - 1.
    Store(fileName, Json::Write(*((*serverTable).*received)));
  }
}

// Belongs after SetTable, or stands alone when there is no reply. Called again without InitTable,
// it does not reread the tables that StoreOrRead has already taken.
void ServerDataTable::LoadTableFromLocalFile() {
  using Self = ServerDataTable;
  StoreOrRead(Local::FILE_NAME_TABLE_SPEC_COIN, &Reply::m_SPEC_COIN, &Self::LoadTableSpecCoin);
  StoreOrRead(Local::FILE_NAME_TABLE_OPTION, &Reply::m_SPEC_OPTION, &Self::LoadTableSpecOption);
  StoreOrRead(Local::FILE_NAME_TABLE_EVENT, &Reply::m_SPEC_EVENT, &Self::LoadTableSpecEvent);
  StoreOrRead(Local::FILE_NAME_TABLE_EVENT_REWARD, &Reply::m_SPEC_EVENT_REWARD, &Self::LoadTableSpecEventReward);
  StoreOrRead(Local::FILE_NAME_COLLECT_DATA, &Reply::m_SPEC_COLLECT, &Self::LoadTableSpecCollect);
  StoreOrRead(Local::FILE_NAME_DYNAMIC_SUC, &Reply::m_SPEC_DYNAMIC_SUC, &Self::LoadTableSpecDynamicSuc);
  StoreOrRead(Local::FILE_NAME_DYNAMIC_TRY, &Reply::m_SPEC_DYNAMIC_TRY, &Self::LoadTableSpecDynamicTry);
  StoreOrRead(Local::FILE_NAME_TABLE_INTERSTITIAL_AD, &Reply::m_SPEC_AD_INTERSTITIAL, &Self::LoadTableInterstitialAd);
  StoreOrRead(Local::FILE_NAME_TABLE_CHRISTMAS_COIN_PACKAGE, &Reply::m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE,
              &Self::LoadTableChristmasCoinPackage);
  StoreOrRead(Local::FILE_NAME_TABLE_CHRISTMAS_PACKAGE, &Reply::m_SPEC_EVENT_CHRISTMAS_PACKAGE,
              &Self::LoadTableChristmasPackage);
  StoreOrRead(Local::FILE_NAME_TABLE_CHRISTMAS_ROULETTE, &Reply::m_SPEC_EVENT_CHRISTMAS_ROULETTE,
              &Self::LoadTableChristmasRoulette);
  StoreOrRead(Local::FILE_NAME_TABLE_DAILYQUEST, &Reply::m_SPEC_MELLOW_PUP_TRAIL, &Self::LoadTableDailyQuest);
  // The two level files have their own readers because of their two shapes. Those pass the rows
  // straight to MapData and not through the LoadTable methods, which would write back the file
  // just read and make WasStored true for it. They also leave the table unmarked, so a further
  // call reads the file again.
  if (!listLoadedTable.contains(Local::FILE_NAME_TABLE_LEVEL_DATA)) LoadGameLevelDataFromLocalFile();
  if (!listLoadedTable.contains(Local::FILE_NAME_TABLE_MAP_DATA)) LoadGameMapDataFromLocalFile();
  // The reply's files are written by now. Dropping it frees its rows and keeps a later call from
  // writing them again.
  serverTable.reset();
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
  return ReadLevelFile(Local::FILE_NAME_TABLE_LEVEL_DATA, "game", &ResPacketLoadGameData::game,
                       MapData::ReceiveServerGameData);
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
  return ReadLevelFile(Local::FILE_NAME_TABLE_MAP_DATA, "map", &ResPacketLoadMapData::map,
                       MapData::ReceiveServerMapData);
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows) {
  m_dicTableCoin.clear();
  // Shifts the keys to start from 0: the row with lid 1 is found under 0. Of two rows with one
  // lid, the first stays.
  for (const auto& row : rows) m_dicTableCoin.emplace(row.lid - 1, row);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
  m_dicTableOption.clear();
  for (const auto& row : rows) m_dicTableOption.emplace(row.option_id, row.option_value);
  CServerDataTable->Init();
  CServerDataTable->LoadTableSpecOption(m_dicTableOption);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_OPTION);
  // Comes last because it needs the new m_dicTableOption. Clearing that map above does not reset
  // the typed settings: one whose key is now absent keeps its value.
  ReadOptions();
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows) {
  MapData::ReceiveServerGameData(rows);
  // Unlike the other tables, the level and map rows are written as soon as they arrive, as bare
  // rows. If the write fails, the rows are still in use and the table still counts as taken.
  Store(Local::FILE_NAME_TABLE_LEVEL_DATA, Json::Write(rows));
  listLoadedTable.insert(Local::FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
  MapData::ReceiveServerMapData(rows);
  Store(Local::FILE_NAME_TABLE_MAP_DATA, Json::Write(rows));
  listLoadedTable.insert(Local::FILE_NAME_TABLE_MAP_DATA);
}

void ServerDataTable::LoadTableSpecEvent(const std::vector<PacketDataSpecEvent>& rows) {
  m_dicTableEvent = ById(rows);
  // Gets the rows as received, so duplicates that ById dropped still reach the shared table.
  CServerDataTable->LoadTableSpecSeasonEvent(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_EVENT);
}

void ServerDataTable::LoadTableSpecEventReward(const std::vector<PacketDataSpecEventReward>& rows) {
  m_dicTableEventReward = ById(rows);
  CServerDataTable->LoadTableSpecSeasonEventReward(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_EVENT_REWARD);
}

void ServerDataTable::LoadTableSpecCollect(const std::vector<PacketDataSpecCollect>& rows) {
  m_dicTableCollectData = ById(rows);
  listLoadedTable.insert(Local::FILE_NAME_COLLECT_DATA);
  // Has to follow the assignment above, since it picks the player's steps out of
  // m_dicTableCollectData.
  LoadTableCollectIdx(PlayerDataManager::Instance().GetCollectOrder());
}

// From the rows in hand, which are those just received during a sync. Read from the file instead, they would be the
// rows of before the sync, and the steps would change at the next start, in the middle of a window.
void ServerDataTable::LoadTableCollectIdx(int idx) {
  m_dicTableCurrentCollectData.clear();
  for (const auto& [id, row] : m_dicTableCollectData) {
    // With idx 2, only rows of event_type 2 are kept, under their block_order. The source map runs
    // by ascending id, so if two rows share a block_order, the one with the lower id stays. If no
    // row matches, the map is empty and GetTableSpecCollect throws for any step.
    if (row.event_type == idx) m_dicTableCurrentCollectData.emplace(row.block_order, row);
  }
}

void ServerDataTable::LoadTableSpecDynamicSuc(const std::vector<PacketDataSpecDynamicSuc>& rows) {
  m_dicTableDynamicSuc = ById(rows);
  listLoadedTable.insert(Local::FILE_NAME_DYNAMIC_SUC);
}

void ServerDataTable::LoadTableSpecDynamicTry(const std::vector<PacketDataSpecDynamicTry>& rows) {
  m_dicTableDynamicTry = ById(rows);
  listLoadedTable.insert(Local::FILE_NAME_DYNAMIC_TRY);
}

void ServerDataTable::LoadTableInterstitialAd(const std::vector<PacketDataInterstitialAd>& rows) {
  // The rows go to the manager that owns them, with no map kept here. The mark below is still
  // needed, or LoadTableFromLocalFile would read the old file over rows just received.
  interstitialRules_->LoadData(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_INTERSTITIAL_AD);
}

void ServerDataTable::LoadTableChristmasCoinPackage(const std::vector<PacketDataChristmasCoinPackage>& rows) {
  // The row type selects the LoadData overload for each of the three Christmas tables. Each marks
  // a file of its own, so one can come from the reply while the others come from their files.
  christmas_->LoadData(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_CHRISTMAS_COIN_PACKAGE);
}

void ServerDataTable::LoadTableChristmasPackage(const std::vector<PacketDataChristmasPackage>& rows) {
  christmas_->LoadData(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_CHRISTMAS_PACKAGE);
}

void ServerDataTable::LoadTableChristmasRoulette(const std::vector<PacketDataChristmasRoulette>& rows) {
  christmas_->LoadData(rows);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_CHRISTMAS_ROULETTE);
}

void ServerDataTable::LoadTableDailyQuest(const PacketDataDailyQuest& table) {
  // Takes one whole record; the mark then works as for the row tables.
  dailyQuests_->LoadData(table);
  listLoadedTable.insert(Local::FILE_NAME_TABLE_DAILYQUEST);
}

}  // namespace Fizzgrove
