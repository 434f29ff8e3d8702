/*
 * Checks the client's requests against a development server: what is sent, how replies are
 * unpacked, and when a handler is or is not called. A test passes an Outcome's handler to a
 * request, lets frames run in Finish until nothing waits, then reads the Outcome and what the
 * server recorded. Unpack goes round the server and feeds a body straight to a WebCommand.
 * HeldWorker stops the unpacking worker for a scope, so that a test can look at, or interfere
 * with, a reply that is still unread.
 */
#include <algorithm>
#include <thread>

#include "data/PlayerDataManager.h"
#include "engine/io/Worker.h"
#include "engine/system/Settings.h"
#include "level/MapData.h"
#include "net/NetRequests.h"
#include "net/NetworkManager.h"
#include "net/WebCommand.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::Pair;

// What became of a request.
template <class Reply>
struct Outcome {
  // The handler points back at this Outcome, so the Outcome must stay in place until the request
  // is answered or dropped. kLasting stands where another request names an owner object.
  NetReqCompleteHandler<Reply> Handler() {
    return {kLasting, [this](const Reply* res) {
              calledBack = true;
              reply = res ? std::optional(*res) : std::nullopt;
            }};
  }

  // Tells a callback that brought null from no callback at all, since both leave the reply empty.
  bool calledBack = false;
  std::optional<Reply> reply;
};

// Keeps replies unpacking for as long as it lives.
class HeldWorker {
 public:
  HeldWorker() { Worker::Hold(true); }
  // A copy's destructor would release the worker while the first holder still counts on it.
  HeldWorker(const HeldWorker&) = delete;
  HeldWorker& operator=(const HeldWorker&) = delete;
  ~HeldWorker() { Worker::Hold(false); }
};

class ServerLinkTest : public GameTest {
 protected:
  void SetUp() override {
    Server();
    // What the first frames ask for by themselves is answered before a test begins, so that it
    // does not mix with the test's own requests.
    game.Step(2);
    Finish();
  }
  void Finish() {
    game.Until([] { return !NetworkManager::Instance().IsWaiting(); }, "the replies");
  }
  // The path must have been asked for at least once, as back() of an empty list is undefined.
  DevServer::Request Last(std::string_view path) { return Server().Requests(path).back(); }

  // Takes a command through its stages by hand: pack, set the body, unpack, complete. The body
  // goes into the byte field or the text field to match the flag given to UnPack. Complete comes
  // before the return, while the handler's pointer to the local Outcome still holds.
  template <class Reply>
  Outcome<Reply> Unpack(const std::string& body, bool compressed = false) {
    Outcome<Reply> outcome;
    const auto command = WebCommand<Reply>::MakeForm("path", ReqPacketBase(), outcome.Handler());
    command->Pack();
    (compressed ? command->ResponseByteData : command->ResponseStringData) = body;
    command->UnPack(compressed);
    command->Complete();
    return outcome;
  }
};

TEST_F(ServerLinkTest, LevelLogsSendTheGoalsOnlyAfterALoss) {
  Outcome<ResPacketLevelClearRateLog> start;
  NetRequestLevelClearRateLog::RequestLevelStart(3, "0,1,0", 20, 5, start.Handler());
  Finish();
  // The server hands out this key when the level starts, and the log of the level's end has to
  // name it.
  const int key = start.reply.value().m_PLAY.value().game_key;
  const auto end = [&](int gameKey, bool cleared) {
    NetRequestLevelClearRateLog::RequestLevelClear(3, 0, gameKey, cleared, false, "", 4, {"N1", "N2", "", ""},
                                                   {6, 7, 0, 0}, 1);
    Finish();
    return Last("game_end").fields;
  };

  // A win leaves the goal types out and sends 0 as the count, although the call passes N1 and 6.
  // The unset access_token goes as an empty text, whereas signed_key is not sent.
  const auto won = end(key, true);
  EXPECT_THAT(won, testing::IsSupersetOf({Pair("device", "android"), Pair("zip", "0"), Pair("is_clear", "1"),
                                          Pair("left_goal_count_1", "0"), Pair("access_token", "")}));
  EXPECT_EQ(won.at("device_id"), PlayerDataManager::GetDeviceID());
  EXPECT_THAT(won, Not(Contains(Key(testing::AnyOf("left_goal_type_1", "signed_key")))));
  EXPECT_THAT(end(key, false), testing::IsSupersetOf({Pair("left_goal_type_2", "N2"), Pair("left_goal_count_2", "7")}));
  // With -1 for the key nothing is sent, so the count below stays at the win and the loss.
  end(-1, true);
  EXPECT_EQ(Server().Requests("game_end").size(), 2u);
}

TEST_F(ServerLinkTest, AValueOfMoreThan256CharactersGoesAsMultipart) {
  for (const auto& [length, form] : {std::pair(256, "x-www-form-urlencoded"), std::pair(257, "multipart/form-data")}) {
    // An ampersand also separates form fields, so getting the value back whole shows that it was
    // escaped.
    const std::string value(length, '&');
    NetRequestLanguage::Request(value, {});
    Finish();
    EXPECT_THAT(Last("m_json_lang.php").headers.at("content-type"), HasSubstr(form));
    EXPECT_EQ(Last("m_json_lang.php").fields.at("lang"), value);
  }
}

TEST_F(ServerLinkTest, AReplyComesCompressedWhenAskedFor) {
  ReqPacketBase req;
  req.zip = 1;
  Outcome<ResPacketAbTest> outcome;
  NetworkManager::Instance().PushWebCommand(
      WebCommand<ResPacketAbTest>::MakeForm("check_abtest_user", req, outcome.Handler()));
  Finish();
  EXPECT_EQ(outcome.reply.value().m_ABTEST_INFO.abtest_info.abtest_type, "b");
}

TEST_F(ServerLinkTest, AnUnreadableReplyCallsBackWithNone) {
  // In turn: nothing, no JSON, a list in place of an object, and an object where order takes a
  // number.
  for (const char* body : {"", "<html>", "[1]", R"({"order": {}})"}) {
    const auto outcome = Unpack<ResPacketBase>(body);
    EXPECT_TRUE(outcome.calledBack && !outcome.reply) << body;
  }
  // The body is sound JSON but not compressed data, so unpacking it as such must fail.
  EXPECT_FALSE(Unpack<ResPacketBase>("{}", true).reply);
  EXPECT_TRUE(Logged("WebCommand.UnPack Exception("));
  EXPECT_EQ(Unpack<ResPacketBase>("{}").reply.value().originalJson, "{}");
  // Names match whatever their case, and a member that the packet does not have is passed over.
  EXPECT_EQ(Unpack<ResPacketBase>(R"({"ORDER": 4, "unknown": 1})").reply.value().order, 4);
}

TEST_F(ServerLinkTest, AReportedErrorWithholdsTheCallback) {
  // An error reported in a readable reply withholds the call altogether, while an unreadable reply
  // calls back with null. Success with a capital S and a missing result both count as errors; with
  // crypt_fail set, even the result "no" is handed on.
  EXPECT_FALSE(Unpack<ResPacketUserCSReward>(R"({"m_USER_NOTICE": {"result": "Success"}})").calledBack);
  EXPECT_FALSE(Unpack<ResPacketUserCSReward>("{}").calledBack);
  EXPECT_TRUE(Logged("Net IsError()"));
  EXPECT_TRUE(Unpack<ResPacketUserCSReward>(R"({"crypt_fail": 1, "m_USER_NOTICE": {"result": "no"}})").reply);
}

TEST_F(ServerLinkTest, OneTimeOutDropsAllThatWaitButNotWhatComesLater) {
  Server().Fail("canvas/load", "hang");
  Outcome<ResPacketLoadUserData> first, second;
  NetRequestLoadUserData::Request(first.Handler());
  game.Wait(1);
  // The second request is made a second into the first one's wait, so it is still waiting when
  // that one times out.
  NetRequestLoadUserData::Request(second.Handler());
  Finish();
  // Two more seconds would bring out a callback that came late.
  game.Wait(2);
  EXPECT_FALSE(first.calledBack || second.calledBack);
  EXPECT_EQ(
      std::ranges::count_if(LogLines(), [](const std::string& line) { return line.starts_with("Http Timeout("); }), 1);

  Outcome<ResPacketAbTest> later;
  NetRequestAbTest::Request(later.Handler());
  Finish();
  EXPECT_TRUE(later.reply);
}

TEST_F(ServerLinkTest, TheBackupRestoresThePlayer) {
  auto& player = PlayerDataManager::Instance();
  player.CurrentLevelNo = 17;
  player.Coin = 230;
  player.BoosterCount[BoosterType::PreSimpleBomb] = 9;
  player.SetPayTotalDollar(12.345f);
  player.dicSyncToServerEtc.clear();
  NetRequestSaveUserData::Request({});
  Finish();
  EXPECT_THAT(Last("canvas/save").body, HasSubstr(R"("etc_1":null)")) << "no extra counters";
  // Buying the pack adds a counter to dicSyncToServerEtc, which travels in the backup and must be
  // there again at the end.
  player.SetBuyBoosterPack(BoosterPackType::Hammer);
  NetRequestSaveUserData::Request({});
  Finish();
  EXPECT_THAT(Last("canvas/save").body, HasSubstr(R"("signed_key":null)"));

  // The state is spoiled first, or the values would match without a restore.
  player.CurrentLevelNo = player.Coin = player.BoosterCount[BoosterType::PreSimpleBomb] = 1;
  player.dicSyncToServerEtc.clear();
  // A backup that holds no player must leave the state alone, so Coin is still 1 afterwards.
  BackupUserData().LoadData();
  EXPECT_EQ(player.Coin, 1);
  Outcome<ResPacketLoadUserData> backup;
  NetRequestLoadUserData::Request(backup.Handler());
  Finish();
  backup.reply.value().f_USER_DATA.LoadData();
  EXPECT_EQ(player.CurrentLevelNo, 17);
  EXPECT_EQ(player.Coin, 230);
  EXPECT_EQ(player.BoosterCount[BoosterType::PreSimpleBomb], 9);
  // The amount comes back with two decimals: 12.345 as 12.34.
  EXPECT_FLOAT_EQ(player.PayTotalDollar(), 12.34f);
  EXPECT_THAT(player.dicSyncToServerEtc, Contains(Pair("BuyBoosterV2Hammer", 1)));
}

TEST_F(ServerLinkTest, ALevelSavedAsTheEditorDoesComesBack) {
  MapData level(1);
  // The header and the board take the number from the level, so it must be set before they are
  // built.
  level.gid = 9000;
  ReqPacketSaveGameData header(level);
  header.type = "IN";
  const ReqPacketSaveMapData board(level.gid, 0, level.target, *level.listBoardData.at(0));
  NetRequestSaveGameData::Request(header, {});
  Finish();
  NetRequestSaveMapData::Request(board, {});
  Finish();

  Outcome<ResPacketLoadGameData> headers;
  Outcome<ResPacketLoadMapData> boards;
  NetRequestLoadGameData::Request(level.gid, headers.Handler());
  NetRequestLoadMapData::Request(level.gid, boards.Handler());
  Finish();
  EXPECT_EQ(headers.reply.value().game.at(0).collect_data, level.GetCollectJsonFormat());
  EXPECT_EQ(boards.reply.value().map.at(0).board_data, board.board_data);
  EXPECT_EQ(Last("load_map").fields.at("is_mobile"), "m");

  // After the clear the same load succeeds but brings no boards.
  NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(level.gid), {});
  Finish();
  NetRequestLoadMapData::Request(level.gid, boards.Handler());
  Finish();
  EXPECT_TRUE(boards.reply.value().map.empty());
}

// The notice's message is cut from 1 MiB to 1 KiB as it is read, with a warning that the worker must not write itself.
TEST_F(ServerLinkTest, RepliesAreUnpackedWhileFramesGoOnAndAnsweredOnTheMainThreadInTheOrderTheyCame) {
  Files::Write(Server().DataDir() / "notices.json",
               R"([{"nid": 1, "item_idx": 1, "item_count": 5, "message": ")" + std::string(1 << 20, 'x') + R"("}])");
  std::vector<std::string> answered;
  const auto note = [&answered, main = std::this_thread::get_id()](std::string what) {
    answered.push_back(what + (std::this_thread::get_id() == main ? "" : " off the main thread"));
  };
  {
    const HeldWorker held;
    NetRequestUserCSReward::Request({kLasting, [&](const ResPacketUserCSReward* res) {
                                       const auto& notices = res->m_USER_NOTICE.user_notice;
                                       note(fmt::format("{} notice of {} bytes{}", notices.size(),
                                                        notices.at(0).message.size(),
                                                        Logged("it is cut there") ? ", told first" : ""));
                                     }});
    game.Step(2);
    // The first request must be at the server before the second is made, as the answers are
    // expected in that order.
    ASSERT_EQ(Server().Requests("get_user_notice").size(), 1u);
    NetRequestAbTest::Request(
        {kLasting, [&](const ResPacketAbTest* res) { note("group " + res->m_ABTEST_INFO.abtest_info.abtest_type); }});
    // Sixty frames give the replies time to arrive; they stay unanswered because the worker is
    // held.
    game.Step(60);
    EXPECT_THAT(answered, ElementsAre());
    EXPECT_TRUE(NetworkManager::Instance().IsWaiting());
    EXPECT_FALSE(Logged("it is cut there")) << "The notice was read on the frame's thread";
  }
  Finish();
  // "told first" means that the warning was already in the log when the handler ran.
  EXPECT_THAT(answered, ElementsAre("1 notice of 1024 bytes, told first", "group b"));
}

TEST_F(ServerLinkTest, AReplyIsDroppedWhenItsOwnerIsGoneOrTheNetworkStopsWhileItIsUnpacked) {
  bool noticed = false;
  {
    const HeldWorker held;
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    // The owner is named in place of kLasting, so its end must drop the answer.
    NetRequestUserCSReward::Request({owner.get(), [&](const ResPacketUserCSReward*) { noticed = true; }});
    game.Step(2);
    Destroy(owner);
    game.Step();
  }
  Finish();
  EXPECT_FALSE(noticed);
  EXPECT_TRUE(Logged("WebCommand.Complete Delegate.Target is Equal Null[get_user_notice]"));

  Outcome<ResPacketAbTest> stopped, later;
  {
    const HeldWorker held;
    NetRequestAbTest::Request(stopped.Handler());
    game.Step(2);
    // The network stops while the reply lies unread. Once the worker goes on, that reply must
    // reach nobody, and a request made afterwards must work as usual.
    NetworkManager::Instance().StopNetwork();
  }
  NetRequestAbTest::Request(later.Handler());
  Finish();
  EXPECT_TRUE(later.reply);
  EXPECT_FALSE(stopped.calledBack);
}

// The replies read beside the frame against the same replies read in the frame that received them: each notice list,
// asked for with a plain and a compressed A/B test reply and a language reply that is no JSON, calls back the same
// records with the same lines about them. Replies that come in one frame may come in either order, so the order is
// held by the tests above.
TEST_F(ServerLinkTest, RepliesReadBesideTheFrameAnswerAsThoseReadInIt) {
  const auto notice = [](int nid, const std::string& message, int count = 5) {
    return fmt::format(R"({{"nid": {}, "item_idx": 1, "item_count": {}, "message": "{}"}})", nid, count, message);
  };
  // Two texts are built around the bound of 1024 bytes. A three-byte letter and 1100 plain ones
  // make 1103, so the cut falls between plain letters; 1023 plain ones and a three-byte letter
  // make 1026, where a cut at 1024 would split the last letter. Other lists have a count below
  // zero, wrong types, or no list at all.
  const std::vector<std::string> lists = {
      "[]",
      "[" + notice(1, "hello") + "]",
      "[" + notice(2, std::string(1 << 20, 'x')) + "]",
      "[" + notice(3, "\xea\xb0\x80" + std::string(1100, 'y')) + ", " + notice(4, "") + "]",
      "[" + notice(5, std::string(1023, 'z') + "\xe3\x81\x82") + "," + notice(6, "ok", -3) + "]",
      R"([{"nid": "seven", "message": 7}])",
      R"([{"nid": 8, "message": ["no"]}])",
      R"({"not": "a list"})",
  };
  const auto play = [&](const std::string& list, bool inFrame) {
    Settings::Set("net.unpackInFrame", inFrame ? "true" : "false");
    Files::Write(Server().DataDir() / "notices.json", list);
    Server().Fail("m_json_lang.php", "garbage");
    std::vector<std::string> said;
    // Log lines pile up over the whole test, so just those written from here on belong to this
    // play.
    const std::size_t linesBefore = LogLines().size();
    NetRequestUserCSReward::Request({kLasting, [&](const ResPacketUserCSReward* res) {
                                       said.push_back(res ? Json::Write(res->m_USER_NOTICE) : "no notices");
                                     }});
    for (const int zip : {1, 0}) {
      ReqPacketBase req;
      req.zip = zip;
      NetworkManager::Instance().PushWebCommand(WebCommand<ResPacketAbTest>::MakeForm(
          "check_abtest_user", req, {kLasting, [&said](const ResPacketAbTest* res) {
                                       said.push_back(res ? res->m_ABTEST_INFO.abtest_info.abtest_type : "no group");
                                     }}));
    }
    NetRequestLanguage::Request(
        "en", {kLasting, [&said](const ResPacketLanguage* res) { said.push_back(res ? "texts" : "no texts"); }});
    Finish();
    // The fault would otherwise stay set for language requests made after this play.
    Server().Fail("m_json_lang.php", "none");
    for (std::size_t line = linesBefore; line < LogLines().size(); ++line) {
      const std::string& text = LogLines()[line];
      // A number out of its range is told once a run; the record shows what was used.
      if (text.find("out of range") != std::string::npos) continue;
      if (text.find("WebCommand") != std::string::npos || text.find("reply") != std::string::npos ||
          text.find("support notice") != std::string::npos)
        said.push_back(text);
    }
    std::ranges::sort(said);
    return said;
  };
  for (const std::string& list : lists) {
    const auto beside = play(list, false);
    const auto inFrame = play(list, true);
    EXPECT_EQ(beside, inFrame) << list.substr(0, 80);
    // Four callbacks and the line about the unreadable language reply make five.
    EXPECT_GE(beside.size(), 5u) << list.substr(0, 80);
  }
  EXPECT_TRUE(Logged("it is cut there"));
  EXPECT_TRUE(Logged("WebCommand.UnPack Exception("));

  // In the frame, a held worker holds nothing back.
  {
    // The last play left net.unpackInFrame on, so the reply is read without the worker.
    const HeldWorker held;
    Outcome<ResPacketAbTest> outcome;
    NetRequestAbTest::Request(outcome.Handler());
    game.Step(3);
    EXPECT_TRUE(outcome.reply);
  }
  Settings::Set("net.unpackInFrame", "false");
}

}  // namespace
}  // namespace Fizzgrove
