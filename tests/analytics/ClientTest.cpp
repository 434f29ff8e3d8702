/*
 * Runs the analytics client on the bare engine against a local server. LogEvent puts an event in a
 * queue that is mirrored in a restore file; uploads go out one at a time, oldest first, and an
 * accepted event leaves both. Several tests make the server fail, then read its request list and
 * the file to see what was repeated, kept or lost.
 */
#include <nlohmann/json.hpp>

#include "analytics/client/KestrelAnalyticsManager.h"
#include "frame/CoroutineManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using namespace Kestrel::Analytics;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kPath = "/analytics/event";

class ClientTest : public GameTest {
 protected:
  void SetUp() override {
    Server();
    game.options.engineOnly = true;
  }

  // The game has to start first, because the client is handed the coroutine manager. A second call
  // in one test replaces the client of the earlier run.
  void StartClient(const std::string& config = "FizzgroveAnalyticsConfig") {
    game.Start();
    client.emplace(std::make_shared<SynchronousResourcesAssetManager>(),
                   std::make_shared<KestrelAnalyticsLocalBackUp>(), CoroutineManager::Instance(),
                   std::make_shared<UserInformation>("ann", "bob"));
    client->LoadConfig(config, {});
  }

  // Lists every request that reached the server, refused ones too, so a retry shows up as a
  // repeated name.
  std::vector<std::string> Uploaded() {
    std::vector<std::string> names;
    for (const auto& request : Server().Requests(kPath))
      names.push_back(nlohmann::json::parse(request.body)["ev_name"]);
    return names;
  }

  std::filesystem::path RestorePath() const { return dataDir.Path() / "AppEventRestore.json"; }
  std::string RestoreFile() const {
    // Lets pending writes finish; otherwise the read could find an older state of the file.
    Files::Flush();
    return Files::Read(RestorePath()).value_or("");
  }

  std::optional<KestrelAnalyticsManager> client;
};

TEST_F(ClientTest, UploadsEachEventInTheBackendsFormAndEmptiesTheFile) {
  StartClient();
  client->Initialize();
  // An event without a name is logged and dropped, so only session_start and sample are uploaded.
  client->LogEvent("", {});
  client->LogEvent("sample", {{{"f", 0.1f}, {"d", 1.23456789}, {"t", "x"}, EventParam::FromAny("n", std::int64_t{7})}});
  game.Wait(0.2f);

  const auto requests = Server().Requests(kPath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "PUT");
  EXPECT_EQ(requests[0].body, R"({"ev_name":"session_start","user_id":"ann","p_user_id":"bob","params":null})");
  // The float must appear as 0.1 and not with the digits it gains as a double, and 1.23456789 is
  // rounded to six decimals. The 64-bit integer passed through FromAny ends up with both values
  // null.
  EXPECT_THAT(requests[1].body, HasSubstr(R"("params":[{"key":"f","string_value":null,"numeric_value":0.1},)"
                                          R"({"key":"d","string_value":null,"numeric_value":1.234568},)"
                                          R"({"key":"t","string_value":"x","numeric_value":null},)"
                                          R"({"key":"n","string_value":null,"numeric_value":null}])"));
  // The three bytes are the UTF-8 byte order mark; the empty array after them shows that nothing
  // is left to send.
  EXPECT_EQ(RestoreFile(), "\xEF\xBB\xBF[]");
  EXPECT_TRUE(Logged("EventName is Empty!"));
}

TEST_F(ClientTest, AWrongKeyIsRefusedAndRetriedAfterGrowingWaits) {
  game.options.settings["analytics.apiKey"] = "stolen";
  StartClient();
  client->LogEvent("first", {});
  client->LogEvent("second", {});
  // The refused event holds back the one behind it. Two attempts fit into 5.5 seconds and the
  // third falls within the next second.
  game.Wait(5.5f);
  EXPECT_THAT(Uploaded(), ElementsAre("first", "first"));
  game.Wait(1);
  EXPECT_THAT(Uploaded(), ElementsAre("first", "first", "first"));
}

TEST_F(ClientTest, AHungUploadDoesNotStallTheQueue) {
  Server().Fail(kPath, "hang", 0, 1);
  StartClient();
  client->LogEvent("first", {});
  client->LogEvent("second", {});
  // Long enough for the client to give up the one hung request, send the same event again and move
  // on to the second.
  game.Wait(35);
  EXPECT_THAT(Uploaded(), ElementsAre("first", "first", "second"));
}

TEST_F(ClientTest, AfterAKillTheNextRunDeliversEverythingInOrder) {
  Server().Fail(kPath, "500");
  RunGameAndKill([&] {
    StartClient();
    for (const char* name : {"one", "two", "three"}) {
      client->LogEvent(name, {{{"name", name}}});
      // Runs a frame for each event, so that it is handed to the file writer before the kill.
      game.Step();
    }
    Files::Flush();  // Only lets the writer finish what the frames have handed to it.
  });
  Server().Fail(kPath, "none");
  RunGame([&] {
    StartClient();
    client->LogEvent("four", {});
    game.Wait(1);
  });
  // "one" was refused in the first run and is sent again in the second, with the same body, ahead
  // of the newer events.
  EXPECT_THAT(Uploaded(), ElementsAre("one", "one", "two", "three", "four"));
  EXPECT_EQ(Server().Requests(kPath)[0].body, Server().Requests(kPath)[1].body);
}

TEST_F(ClientTest, SkipsNullEntriesAndNumbersOnFromTheHighest) {
  // The null and the entry without EventData are skipped, and the rest go out in file order, not
  // by Index. The highest Index is the largest 32-bit signed integer, so the next event is
  // numbered 1 instead of overflowing.
  Files::Write(RestorePath(), R"([null, {"Index": 2147483647, "EventData": {"ev_name": "old"}}, {"Index": 7},
                                  {"Index": 5, "EventData": {"ev_name": "older"}}])");
  StartClient();
  client->LogEvent("new", {});
  client->Flush();
  EXPECT_THAT(RestoreFile(), HasSubstr(R"({"Index":1,"EventData":{"ev_name":"new")"));
  game.Wait(1);
  EXPECT_THAT(Uploaded(), ElementsAre("old", "older", "new"));
}

TEST_F(ClientTest, ADamagedFileIsLoggedAndTheQueueStartsEmpty) {
  Files::Write(RestorePath(), R"([{"Index": 1, "EventDa)");
  StartClient();
  client->LogEvent("new", {});
  game.Wait(1);
  EXPECT_TRUE(Logged("The restore file is damaged"));
  EXPECT_THAT(Uploaded(), ElementsAre("new"));
}

TEST_F(ClientTest, AFullQueueDropsItsOldestButTheOneBeingSentAndStillFitsItsFile) {
  Server().Fail(kPath, "500");
  StartClient();
  const std::string ballast(300'000, 'b');
  // Forty ballasts make 12,000,000 bytes, more than the queue may hold. As the server refuses
  // everything, e0 stays in sending and e1 is the first that can be dropped.
  for (int number = 0; number < 40; ++number) client->LogEvent(fmt::format("e{}", number), {{{"ballast", ballast}}});
  client->Flush();
  const std::string stored = RestoreFile();
  EXPECT_LE(stored.size(), IKestrelAnalyticsLocalBackUp::kMostQueuedBytes + 40);
  EXPECT_THAT(stored, HasSubstr(R"("e0")")) << "being sent";
  EXPECT_THAT(stored, Not(HasSubstr(R"("e1")")));
  EXPECT_THAT(stored, HasSubstr(R"("e39")"));
  EXPECT_TRUE(Logged("The queue is full"));
}

TEST_F(ClientTest, WithoutAConfigurationEventsAreDropped) {
  StartClient("Missing");
  // The event is not kept for later either: nothing is uploaded in the second that follows.
  client->LogEvent("lost", {});
  game.Wait(1);
  EXPECT_TRUE(Logged("[KestrelAnalyticsManager.LogEvent] Config file is not loaded properly."));
  EXPECT_THAT(Uploaded(), IsEmpty());
}

}  // namespace
}  // namespace Fizzgrove
