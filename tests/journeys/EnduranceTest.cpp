// The game under abuse: a monkey, kills, and damaged data. FIZZGROVE_ENDURANCE multiplies the length of each.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <thread>

#include "data/PlayerDataManager.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/Hindrance.h"
#include "support/LobbyVerbs.h"
#include "support/Monkey.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

// An unset variable is read as empty text, and text that gives no number counts as 1. With 4, the
// monkey test plays 12 rounds instead of 3.
int Factor() {
  const char* factor = std::getenv("FIZZGROVE_ENDURANCE");
  return Strings::ToInt(factor ? factor : "").value_or(1);
}

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// The parameter is the seed. The game's seed, the date, the player's progress and the test's own
// random numbers all follow from it, so a failing case can be run again by its number.
class Endurance : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // The seeds meet different seasons, stages of the game and both lobbies.
  Endurance() : random(GetParam()) {
    static const DateTime kDays[] = {{2026, 3, 15, 12}, {2026, 10, 28, 23, 50}, {2026, 12, 20, 9}, {2026, 6, 10, 12}};
    UseShippedLevels();
    game.options.seed = GetParam();
    // Seeds 1 to 3 take the second to fourth date and seed 4 the first. The second is ten minutes
    // before midnight.
    game.options.now = kDays[GetParam() % std::size(kDays)];
    Log::SetThreshold(Severity::Error);
  }

  void BecomeAVeteran() {
    RunGame([&] {
      ReachLobby(game);
      // The product is taken modulo 118 before 1 is added, so the level lies between 1 and 118:
      // seed 1 gives 38, seed 4 gives 1 + 148 % 118 = 31.
      Player().CurrentLevelNo = 1 + GetParam() * 37 % 118;
      Player().SaveCurrentLevel();
      // Seeds 3 and 6 have no coins, seed 1 has 400 and seed 2 has 800. Seeds 3 and 7 also get the
      // "a" of the line below.
      Player().SetCoin(GetParam() % 3 * 400);
      if (GetParam() % 4 == 3) Player().SaveAbTest("a");
    });
  }

  void PlayAndComeBack(int frames) {
    Monkey monkey(game);
    monkey.Run(frames);
    monkey.ReturnToLobby();
  }

  // Replaces some of the numbers in a text by awkward ones.
  std::string WithWildNumbers(const std::string& text, float share) {
    // The list holds both ends of a 32-bit int and, last, a number too large even for 64 bits.
    static constexpr const char* kWild[] = {
        "0", "-1", "1", "7", "99", "100000", "2147483647", "-2147483648", "99999999999999999999"};
    // Matches digits wherever they stand, inside names and strings too. "1.5" counts as two
    // numbers, 1 and 5, each replaced or kept by its own draw.
    static const std::regex kNumber("-?[0-9]+");
    std::string result;
    auto rest = text.cbegin();
    // The match holds iterators into `text`, so the search goes on from the end of the last match
    // in the same string. What follows the final number is appended after the loop.
    for (std::smatch match; std::regex_search(rest, text.cend(), match, kNumber); rest = match[0].second) {
      result += match.prefix().str() + (random.Value() < share ? random.Pick(kWild) : match.str());
    }
    return result.append(rest, text.cend());
  }

  void Garble(const fs::path& file) {
    std::string bytes = Files::Read(file).value_or("");
    // In about four of ten cases the file is first cut to a random length, which may leave it
    // empty. The loop below then has no byte to change, and an empty file is written.
    if (random.Value() < 0.4f) bytes.resize(random.Range(0, static_cast<int>(bytes.size())));
    for (int count = 0; count < 3 && !bytes.empty(); ++count) random.Pick(bytes) = static_cast<char>(random.Next());
    Files::Write(file, bytes);
  }

  Random random;
};

TEST_P(Endurance, AMonkeyBreaksNothingAndCanAlwaysGetBackToTheLobby) {
  Server();
  BecomeAVeteran();
  for (int round = 0; round < 3 * Factor(); ++round) PlayAndComeBack(5000);
}

// The one field the kill test needs from the store's file. It stays 0 when that file does not
// exist yet, as the test then parses "{}".
struct Ledger {
  int purchaseCount = 0;
  void Describe(JsonFields& field) { field("purchaseCount", purchaseCount); }
};

// Each round forks a run that buys and plays, kills it at a random moment, and starts the game
// again on the folder it left. The purchases in the store's file must then match the player's
// record, and the level must not have fallen back.
TEST_P(Endurance, AKillLosesNothingSavedAndNoPurchase) {
  // What the doomed run had on disk when it last looked.
  auto& savedLevel = *static_cast<volatile int*>(
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const auto buyAndPlay = [&] {
    // The loop has no condition, so a run that goes well ends by the kill alone.
    for (ReachLobby(game);; ReachLobby(game)) {
      game.Press("AddCoins");
      game.Wait(1);
      Monkey(game).Run(120);
      if (game.Sees("StoreSheet")) game.Press("StoreSheet/Buy");
      Monkey(game).ReturnToLobby();
      Bot bot(game);
      bot.StartLevel(Player().CurrentLevelNo);
      bot.Play();
      Monkey(game).ReturnToLobby();
      // The flush comes before the level is noted. In the other order a kill between the two would
      // leave a level noted that had not reached the disk.
      Files::Flush();
      savedLevel = Player().CurrentLevelNo;
    }
  };
  int kills = 0;
  for (int round = 0; round < 5 * Factor() && !HasFailure(); ++round) {
    ++game.options.seed;
    // The mapping was made with MAP_SHARED before the fork, so what the child stores in savedLevel
    // is seen here. Its other variables are copies that die with it.
    const pid_t doomed = fork();
    if (doomed == 0) {
      Errors::Guard(buyAndPlay);
      // _exit skips the exit handlers and buffered output that the child inherited from the test
      // program. Coming here at all fails the round, since no SIGKILL ended the child.
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(10, 1500)));
    kill(doomed, SIGKILL);
    int status = 0;
    waitpid(doomed, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The run ended before the kill";
    kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    RunGame([&] {
      ReachLobby(game);
      const auto ledger = Json::Parse<Ledger>(Files::Read(dataDir.Path() / "sandbox-store.json").value_or("{}"));
      EXPECT_EQ(Player().PayCount(), ledger.value().purchaseCount);
      // At least, not equal: the kill may fall after a newer level was saved but before it was
      // noted. An anonymous mapping begins as 0, so a kill before the first note passes. The + 0
      // makes a plain int of the volatile one for the macro.
      EXPECT_GE(Player().CurrentLevelNo, savedLevel + 0);
      EXPECT_FALSE(Logged("damaged"));
    });
  }
  RecordProperty("kills", kills);
}

TEST_P(Endurance, WildTablesFromTheServerDoNotStopTheGame) {
  BecomeAVeteran();
  for (int round = 0; round < Factor() && !HasFailure(); ++round) {
    for (const auto& table : fs::directory_iterator(SourceFolder() / "assets/tables")) {
      // Damaged levels have tests of their own.
      if (table.path().stem() == "map" || table.path().stem() == "game") continue;
      // Read from the sources each round, so the damage does not pile up. About 15 of 100 numbers
      // are replaced.
      Files::Write(Server().TablesDir() / table.path().filename(), WithWildNumbers(Files::Read(table).value(), 0.15f));
    }
    RunGame([&] { PlayAndComeBack(4000); });
  }
}

TEST_P(Endurance, DamagedFilesDoNotStopTheGame) {
  Server();
  BecomeAVeteran();
  for (int round = 0; round < 2 * Factor() && !HasFailure(); ++round) {
    // Collected before any file is changed, and sorted by the set. A directory is listed in no
    // fixed order, which would let the same seed damage other files.
    const std::set<fs::path> files(fs::recursive_directory_iterator(dataDir.Path()), {});
    for (const fs::path& file : files) {
      if (fs::is_regular_file(file) && random.Value() < 0.5f) Garble(file);
    }
    // The folder is not restored between rounds, so the next round damages whatever this run made
    // of the files.
    RunGame([&] { PlayAndComeBack(1500); });
  }
}

// The end is not included: the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, Endurance, testing::Range(1, 9));

class UnwritableFolder : public GameTest {
 protected:
  // The player is told once, in the lobby, with the reason and the folder.
  void ExpectALevelCanBeWon(std::string_view reason) {
    // Messages are gathered before and after the level and counted together at the end, so a
    // notice repeated on the way back to the lobby fails as surely as one that never came.
    std::vector<std::string> told = ReachLobbyAndRead(game);
    Bot bot(game);
    bot.StartLevel(1);
    EXPECT_EQ(bot.Play(), Bot::Result::Won);
    std::ranges::copy(ReachLobbyAndRead(game), std::back_inserter(told));
    EXPECT_EQ(Player().CurrentLevelNo, 2);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_TRUE(Logged("Cannot write"));
    const auto notice = testing::AllOf(testing::HasSubstr(fmt::format("cannot be saved: {}", reason)),
                                       testing::HasSubstr(PopupCommon::PathInLines(game.options.dataDir.string())));
    EXPECT_EQ(
        std::ranges::count_if(told, [&](const std::string& message) { return testing::Matches(notice)(message); }), 1);
  }
};

TEST_F(UnwritableFolder, AFullDiskIsToldAndTheGameGoesOnAndSavesAllOnceItCan) {
  Server();
  RunGame([&] {
    // By default SIGXFSZ ends the process. Ignored, it lets a write beyond the limit fail with an
    // error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, because a process without privileges
    // could not raise it again afterwards.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    ExpectALevelCanBeWon("the file is larger than the system allows");
    setrlimit(RLIMIT_FSIZE, &usual);
    game.Wait(6);
    Files::Flush();
    EXPECT_FALSE(Prefs::Trouble()) << "tried again as the game went on, with room again";
  });
  RunGame([&] {
    ReachLobby(game);
    EXPECT_EQ(Player().CurrentLevelNo, 2);
  });
}

TEST_F(UnwritableFolder, AFolderThatCannotBeMadeIsToldAndTheGameGoesOn) {
  Server();
  // Nobody can make a folder in /proc, not even root, so this holds whoever runs the tests.
  game.options.dataDir = "/proc/fizzgrove";
  RunGame([&] { ExpectALevelCanBeWon("the folder cannot be found or made"); });
}

// The caches fill the disk; the record, which is smaller, takes their room.
TEST_F(UnwritableFolder, OnAFolderWithRoomForTheRecordButNotForTheCachesAWonLevelSurvivesTheNextStart) {
  if (geteuid() != 0) GTEST_SKIP() << "a small disk takes root";
  Server();
  RunGame([&] {
    MountASmallDisk(dataDir.Path());
    const fs::path bundles = dataDir.Path() / "bundles";
    // Writes files of 4000 bytes named 0, 1, 2 and so on until one no longer fits.
    for (int bundle = 0; Files::Write(bundles / std::to_string(bundle), std::string(4000, 'b'));) ++bundle;
    RunGame([&] {
      ReachLobby(game);
      Bot bot(game);
      bot.StartLevel(1);
      EXPECT_EQ(bot.Play(), Bot::Result::Won);
      EXPECT_THAT(ReachLobbyAndRead(game), testing::Not(testing::Contains(testing::HasSubstr("cannot be saved"))));
      EXPECT_TRUE(Prefs::Commit());
      EXPECT_TRUE(Logged("removed to make room for"));
    });
    // Nested in the run that mounted the disk, so that this start reads what the one before it
    // wrote there.
    RunGame([&] {
      ReachLobby(game);
      EXPECT_EQ(Player().CurrentLevelNo, 2);
    });
  });
}

}  // namespace
}  // namespace Fizzgrove
