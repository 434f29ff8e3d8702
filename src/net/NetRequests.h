/*
 * Declares the calls to the game server as static methods grouped by exchange, so no object has to
 * be created or kept. A call returns at once, and its callback runs later on the main thread.
 * Calls do not wait for each other: a caller that needs an order makes the next call from the
 * callback of the last. When one exchange fails in transfer, the others still waiting are dropped
 * too, and their callbacks never run.
 */
#pragma once

#include <array>
#include <string>

#include "net/Packets.h"

// One class for each exchange with the game server. A callback gets null for an unreadable reply, and is never called
// when the device is offline or the transfer fails.
namespace Fizzgrove {

struct NetRequestBase {};

struct NetRequestLoadGameTable : NetRequestBase {
  // Comes before Request in a sync: its reply shows which tables are newer on the server.
  static void RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback);
  // The list goes into the packet unchanged, so the caller must pass it in the form the server
  // reads.
  static void Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback, const std::string& tableInfoList);
};

// Takes no callback, so the caller cannot learn whether the server got it.
struct NetRequestResume : NetRequestBase {
  static void Request();
};

struct NetRequestUserCSReward : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketUserCSReward> callback);
  static void RequestRewarded(int nid);
};

struct NetRequestLevelClearRateLog : NetRequestBase {
  static void RequestLevelStart(int gid, const std::string& freeBooster, int moveCount, int mapVersion,
                                NetReqCompleteHandler<ResPacketLevelClearRateLog> callback);
  // Sends nothing for a game key of -1.
  static void RequestLevelClear(int gid, int used_move, int gamekey, bool isClear, bool isPay,
                                const std::string& ingaBooster, int leftMove,
                                const std::array<std::string, 4>& goalName, const std::array<int, 4>& goalLeft,
                                int continueCnt);
};

struct NetRequestLoadGameData : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketLoadGameData> callback);
  // Asks for the level reloadGid alone, where the overload above names no level.
  static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback);
};

struct NetRequestLoadMapData : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketLoadMapData> callback);
  static void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback);
};

struct NetRequestSaveGameData : NetRequestBase {
  static void Request(const ReqPacketSaveGameData& req, NetReqCompleteHandler<ResPacketSaveGameData> callback);
};

struct NetRequestSaveMapData : NetRequestBase {
  static void Request(const ReqPacketSaveMapData& req, NetReqCompleteHandler<ResPacketSaveMapData> callback);
  static void RequestClearAllMap(const ReqPacketClearAllMapData& req,
                                 NetReqCompleteHandler<ResPacketSaveMapData> callback);
};

struct NetRequestSaveUserData : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketBase> callback);
};

struct NetRequestLoadUserData : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketLoadUserData> callback);
};

struct NetRequestAbTest : NetRequestBase {
  static void Request(NetReqCompleteHandler<ResPacketAbTest> callback);
};

struct NetRequestLanguage : NetRequestBase {
  static void Request(const std::string& langCode, NetReqCompleteHandler<ResPacketLanguage> callback);
};

}  // namespace Fizzgrove
