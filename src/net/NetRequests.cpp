/*
 * Turns each exchange with the game server into a filled packet, a path and a typed callback, and
 * pushes them to NetworkManager as one WebCommand. The methods keep no state and return before a
 * reply comes. Calls of the game go through PostForm, those that load or save levels and boards
 * through PostForMapTool, and the save of user data pushes its command itself. Where two methods
 * share a path, only the packet tells the server which of them is meant.
 */
#include "net/NetRequests.h"

#include "net/NetworkManager.h"
#include "net/WebCommand.h"

namespace Fizzgrove {
namespace {

// Stands for a play without a key: RequestLevelClear returns on it before it builds a packet.
constexpr int kNoGameKey = -1;

// Reply comes first and has a default because nothing can be deduced from an omitted callback:
// such a call gets ResPacketBase. When a callback is passed, its type decides Reply.
template <class Reply = ResPacketBase>
void PostForm(const char* path, const auto& req, NetReqCompleteHandler<Reply> callback = {}) {
  // The push packs the command at once, so the packet must be complete by now.
  NetworkManager::Instance().PushWebCommand(WebCommand<Reply>::MakeForm(path, req, std::move(callback)));
}

template <class Reply>
void PostForMapTool(const char* path, const auto& req, NetReqCompleteHandler<Reply> callback) {
  NetworkManager::Instance().PushWebCommand(WebCommand<Reply>::MakeFormForMapTool(path, req, std::move(callback)));
}

// Narrows a load to one level. The loads of headers and of boards both use it, each with its own
// path.
ReqPacketMapToolLevel ForLevel(int gid) {
  ReqPacketMapToolLevel req;
  req.gid = gid;
  return req;
}

}  // namespace

void NetRequestLoadGameTable::RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback) {
  ReqPacketLoadGameTable req;
  // The tables themselves are asked for on the same path; patch is set here alone and marks a
  // request for versions.
  req.patch = 1;
  PostForm("game_data", req, callback);
}

void NetRequestLoadGameTable::Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback,
                                      const std::string& tableInfoList) {
  ReqPacketLoadGameTable req;
  req.data_info = tableInfoList;
  PostForm("game_data", req, callback);
}

void NetRequestResume::Request() { PostForm("resume", ReqPacketBase()); }

void NetRequestUserCSReward::Request(NetReqCompleteHandler<ResPacketUserCSReward> callback) {
  PostForm("get_user_notice", ReqPacketBase(), callback);
}

void NetRequestUserCSReward::RequestRewarded(int nid) {
  ReqPackageUserCSRewarded req;
  req.nid = std::to_string(nid);
  PostForm("read_user_notice", req);
}

void NetRequestLevelClearRateLog::RequestLevelStart(int gid, const std::string& freeBooster, int moveCount,
                                                    int mapVersion,
                                                    NetReqCompleteHandler<ResPacketLevelClearRateLog> callback) {
  ReqPacketLevelClearRateLog req;
  req.gid = gid;
  req.move_count = moveCount;
  req.free_booster_list = freeBooster;
  req.version = mapVersion;
  PostForm("game_start", req, callback);
}

void NetRequestLevelClearRateLog::RequestLevelClear(int gid, int /*used_move*/, int gamekey, bool isClear, bool isPay,
                                                    const std::string& ingaBooster, int leftMove,
                                                    const std::array<std::string, 4>& goalName,
                                                    const std::array<int, 4>& goalLeft, int continueCnt) {
  if (gamekey == kNoGameKey) return;
  ReqPacketLevelCompleteRateLog req;
  req.gid = gid;
  req.game_key = gamekey;
  req.is_clear = isClear;
  req.is_pay = isPay;
  req.ingame_booster_list = ingaBooster;
  req.left_move_count = leftMove;
  req.is_continue = continueCnt;
  // Only a failed play reports what was left. After a clear, the eight goal fields keep the
  // packet's defaults, whatever the caller passed.
  if (!isClear) {
    // tuple_cat makes a tuple of the array, so the elements land by position. With goalLeft of {3,
    // 0, 5, 0}, left_goal_count_1 becomes 3 and left_goal_count_3 becomes 5. The same index in
    // both arrays must therefore mean the same goal.
    std::tie(req.left_goal_type_1, req.left_goal_type_2, req.left_goal_type_3, req.left_goal_type_4) =
        std::tuple_cat(goalName);
    std::tie(req.left_goal_count_1, req.left_goal_count_2, req.left_goal_count_3, req.left_goal_count_4) =
        std::tuple_cat(goalLeft);
  }
  PostForm("game_end", req);
}

void NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketLoadGameData> callback) {
  PostForMapTool("load_game", ReqPacketLoadGameData(), callback);
}

void NetRequestLoadGameData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback) {
  PostForMapTool("load_game", ForLevel(reloadGid), callback);
}

void NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketLoadMapData> callback) {
  PostForMapTool("load_map", ReqPacketLoadMapData(), callback);
}

void NetRequestLoadMapData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback) {
  PostForMapTool("load_map", ForLevel(reloadGid), callback);
}

void NetRequestSaveGameData::Request(const ReqPacketSaveGameData& req,
                                     NetReqCompleteHandler<ResPacketSaveGameData> callback) {
  PostForMapTool("save_game", req, callback);
}

void NetRequestSaveMapData::Request(const ReqPacketSaveMapData& req,
                                    NetReqCompleteHandler<ResPacketSaveMapData> callback) {
  PostForMapTool("save_map", req, callback);
}

// Posts to the path of an ordinary save and gets the same kind of reply; the packet type carries
// the difference.
void NetRequestSaveMapData::RequestClearAllMap(const ReqPacketClearAllMapData& req,
                                               NetReqCompleteHandler<ResPacketSaveMapData> callback) {
  PostForMapTool("save_map", req, callback);
}

void NetRequestSaveUserData::Request(NetReqCompleteHandler<ResPacketBase> callback) {
  // Built with MakeCommand instead of MakeForm, so PostForm cannot serve here. The caller passes
  // no data: the packet holds what its default constructor sets.
  NetworkManager::Instance().PushWebCommand(
      WebCommand<ResPacketBase>::MakeCommand("canvas/save", ReqPacketSaveUserData(), callback));
}

void NetRequestLoadUserData::Request(NetReqCompleteHandler<ResPacketLoadUserData> callback) {
  PostForm("canvas/load", ReqPacketBase(), callback);
}

void NetRequestAbTest::Request(NetReqCompleteHandler<ResPacketAbTest> callback) {
  PostForm("check_abtest_user", ReqPacketBase(), callback);
}

void NetRequestLanguage::Request(const std::string& langCode, NetReqCompleteHandler<ResPacketLanguage> callback) {
  ReqPacketLanguage req;
  req.lang = langCode;
  PostForm("m_json_lang.php", req, callback);
}

}  // namespace Fizzgrove
