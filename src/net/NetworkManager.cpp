#include "net/NetworkManager.h"

#include "data/PlayerDataManager.h"
#include "engine/io/Worker.h"
#include "engine/system/Settings.h"
#include "frame/BurstGameSettings.h"
#include "frame/device/IRVManager.h"
#include "net/WebCommand.h"

namespace Fizzgrove {
namespace {

// A reply's place among those being unpacked, from its arrival until it is answered or dropped.
class Turn {
 public:
  Turn(std::deque<const WebCommandBase*>& queue, const WebCommandBase& command) : queue_(queue), command_(&command) {
    queue_.push_back(command_);
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() { std::erase(queue_, command_); }

  bool IsNext() const { return queue_.front() == command_; }

 private:
  std::deque<const WebCommandBase*>& queue_;
  const WebCommandBase* command_;
};

}  // namespace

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
  if (std::ranges::find(waiting_, cmd) == waiting_.end()) co_return;

  const HttpResponse& response = transfer.Response();
  if (response.timedOut) {
    Log::Info("Http Timeout({0})", cmd->URL);
    StopNetwork();
  } else if (response.tooLarge) {
    // The sync asks for it again at the next start, so it is told once a start.
    Log::Warning("Http Error({0}): {1}", cmd->URL,
                 fmt::format("The reply to {} is refused: {}", cmd->What(), response.error));
    StopNetwork();
  } else if (!response.Ok() && response.result != HttpResponse::Result::ProtocolError) {
    Log::Info("Http Error({0}): {1}", cmd->URL, response.error);
    StopNetwork();
  } else {
    std::string body = transfer.TakeBody();
    co_await UnpackAndComplete(std::move(body), cmd);
  }
}

// The command stays waiting while its reply is unpacked, so that the chain of commands is not seen to end before it;
// when the network is stopped meanwhile, the reply is dropped as one that came too late.
// With net.unpackInFrame, the reply is read on the main thread, in the frame that received it, as the plain path to
// hold the worker against.
Routine NetworkManager::UnpackAndComplete(std::string body, Command cmd) {
  (cmd->IsRetComressed ? cmd->ResponseByteData : cmd->ResponseStringData) = std::move(body);
  WebCommandBase::Reading reading = cmd->ReadLater(cmd->IsRetComressed);
  if (Settings::Flag("net.unpackInFrame")) std::exchange(reading.read, {})();
  const Job job = reading.read ? Worker::Run(std::move(reading.read)) : Job();
  {
    const Turn turn(unpacking_, *cmd);
    job.Settle();
    co_await WaitUntil([&turn, &job] { return turn.IsNext() && job.IsDone(); });
  }
  job.Tell();
  if (std::erase(waiting_, cmd) == 0) co_return;
  reading.take();
  cmd->Complete();
}

void NetworkManager::SyncUserDataToServer() { PlayerDataManager::Instance().needsServerSync = true; }

}  // namespace Fizzgrove
