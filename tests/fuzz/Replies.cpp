// The answers of the services that the game asks over the network: the game server, the cross-promotion service, the
// studio's feed, the age gate and the country look-up. A loopback server in this process answers every request with
// the input, and the game asks as it does in play, then goes on with what it got.
//
// The first byte chooses the question (its low three bits) and whether the answer comes gzipped (the next bit).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ads/AdNetworkManager.h"
#include "ads/feed/QVCrossPromotion.h"
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "net/GameDataLoadManager.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

using Clock = std::chrono::steady_clock;

class Service {
 public:
  Service() {
    const auto answer = [this](const httplib::Request&, httplib::Response& response) {
      const std::lock_guard lock(mutex_);
      response.set_content(body_, gzipped_ ? "application/gzip" : "application/json");
      ++answered_;
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    server_.Put(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~Service() {
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Answered() const { return answered_; }
  void Answer(std::string body, bool gzipped) {
    const std::lock_guard lock(mutex_);
    body_ = gzipped ? Codec::Gzip(body) : std::move(body);
    gzipped_ = gzipped;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string body_;
  bool gzipped_ = false;
  std::atomic<int> answered_ = 0;
};

Service& TheService() {
  static Service service;
  return service;
}

Driver& GameOnline() {
  Fuzz::Game({.server = TheService().Url()});
  return Fuzz::GameInLobby();
}

// Steps until the service has answered and the game has had a moment to take the answer in, or `seconds` have passed.
void AwaitAnswer(int answeredBefore, double seconds = 0.5) {
  Driver& game = Fuzz::Game();
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (TheService().Answered() == answeredBefore && Clock::now() < deadline) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const auto settled = Clock::now() + std::chrono::milliseconds(30);
  for (int frames = 0; frames < 20 || Clock::now() < settled; ++frames) game.Step();
}

void Ask(std::string_view input) {
  GameOnline();
  if (input.empty()) return;
  const int question = input.front() & 7;
  TheService().Answer(std::string(input.substr(1)), (input.front() & 8) != 0);
  const int before = TheService().Answered();

  switch (question) {
    case 0:  // the country look-up
      Prefs::Protected().Delete("CountryCode");
      PlayerDataManager::Instance().LoadCountryCode();
      AwaitAnswer(before);
      break;
    case 1: {  // the studio's feed, and its pictures
      QVCrossPromotion& feed = QVCrossPromotion::Instance();
      feed.IsCompleted = false;
      feed.LoadData();
      AwaitAnswer(before);
      Fuzz::StepUntil([&feed] { return feed.IsCompleted; }, 120);
      break;
    }
    case 2: {  // the age gate, which asks or lets the game go on
      const Ref<SceneObject> gate = Instantiate("AgeGate");
      AwaitAnswer(before);
      if (gate) Destroy(gate);
      break;
    }
    case 3:  // the table sync: versions, then the tables that are newer
      GameDataLoadManager::Instance().StartLoadData();
      AwaitAnswer(before);
      AwaitAnswer(TheService().Answered());
      Fuzz::TakeTables(Fuzz::StartingTables());
      break;
    case 4:  // the support notices, which the lobby asks for whenever it opens
      SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
      AwaitAnswer(before);
      break;
    case 5:  // a level's start, whose answer is the key of the game
      MapData::main = std::make_shared<MapData>(MapData::dicServerGameData.begin()->first);
      Fuzz::PlayLevel(60);
      break;
    default:  // the cross-promotion service's session and ads, behind a full-screen ad
      AdNetworkManager::Instance().ShowFullScreenAd(AdNetworkManager::AdType::Interstitial, AdsEventType::ShopCoin, {});
      AwaitAnswer(before);
      Fuzz::StepUntil([] { return false; }, 120);
      break;
  }
  PopupManager::Instance().CloseAllPopup();
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::Ask);
}
