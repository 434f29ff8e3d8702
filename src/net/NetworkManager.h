#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

class WebCommandBase;

// Posts commands to the game server and hands back their replies. There is no queue and no retry. When one command
// cannot be sent or gets no answer, all that are waiting are dropped, and the game goes on with what it has. A reply is
// unpacked beside the frame, so that a large one does not stop the game; its callback runs on the main thread, in the
// order in which the replies came.
class NetworkManager : public SingletonBehaviour<NetworkManager> {
 public:
  enum class URLList { Dev, Release };
  using Command = std::shared_ptr<WebCommandBase>;

  std::array<std::string, 2> strURLLists;
  URLList ConnectURL = URLList::Dev;
  std::string URL;
  std::string MapToolURL;

  NetworkManager();
  void Configure(const Properties& properties) override;
  void Awake() override;

  void PushWebCommand(Command cmd);
  void StartNetwork(Command cmd) { PushWebCommand(std::move(cmd)); }
  void StopNetwork() { waiting_.clear(); }
  // Stays true through a chain of commands, each pushed by the callback of the last, until it ends or is dropped.
  bool IsWaiting() const { return !waiting_.empty(); }

  // Marks the player record as changed since its last backup.
  void SyncUserDataToServer();

 private:
  void POST(Command cmd);
  Routine WaitForRequest(HttpTransfer transfer, Command cmd);
  Routine UnpackAndComplete(std::string body, Command cmd);

  std::vector<Command> waiting_;
  // The replies being unpacked, in the order in which they came: each is answered in its turn.
  std::deque<const WebCommandBase*> unpacking_;
};

}  // namespace Fizzgrove
