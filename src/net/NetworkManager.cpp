#include "net/NetworkManager.h"

#include "data/PlayerDataManager.h"
#include "frame/BurstGameSettings.h"
#include "frame/device/IRVManager.h"
#include "net/WebCommand.h"

namespace Fizzgrove {

NetworkManager::NetworkManager() : MapToolURL(BurstGameSettings::GameServerURL()) {
  strURLLists.fill(BurstGameSettings::GameServerURL());
}

void NetworkManager::Configure(const Properties& properties) { properties.Read("ConnectURL", ConnectURL); }

void NetworkManager::Awake() {
  SingletonBehaviour::Awake();
  URL = strURLLists.at(static_cast<size_t>(ConnectURL));
}

void NetworkManager::PushWebCommand(Command cmd) {
  if (!IRVManager::Instance().IsReachable()) return StopNetwork();
  try {
    cmd->Pack();
  } catch (const std::exception& error) {
    return Log::Info("WebCommand.Pack Exception({0})", error.what());
  }
  POST(std::move(cmd));
}

void NetworkManager::POST(Command cmd) {
  waiting_.push_back(cmd);
  StartRoutine(WaitForRequest(Http::Send(cmd->ToHttpRequest()), cmd));
}

Routine NetworkManager::WaitForRequest(HttpTransfer transfer, Command cmd) {
  co_await transfer;
  const bool wasDropped = std::erase(waiting_, cmd) == 0;
  if (wasDropped) co_return;

  const HttpResponse& response = transfer.Response();
  if (response.timedOut) {
    Log::Info("Http Timeout({0})", cmd->URL);
    StopNetwork();
  } else if (response.tooLarge) {
    // The sync asks for it again at the next start, so it is told once a start.
    Log::Warning("The reply to {} is refused: {}", cmd->What(), response.error);
    StopNetwork();
  } else if (!response.Ok() && response.result != HttpResponse::Result::ProtocolError) {
    Log::Info("Http Error({0}): {1}", cmd->URL, response.error);
    StopNetwork();
  } else {
    (cmd->IsRetComressed ? cmd->ResponseByteData : cmd->ResponseStringData) = response.body;
    cmd->UnPack(cmd->IsRetComressed);
    cmd->Complete();
  }
}

void NetworkManager::SyncUserDataToServer() { PlayerDataManager::Instance().needsServerSync = true; }

}  // namespace Fizzgrove
