// Files of the data folder that are not what the game wrote: far too large, a FIFO, or a link to a device.

#include <unistd.h>

#include "data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/Hindrance.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

enum class Damage { TooLarge, Fifo, LinkToADevice };

// Sparse, so that it costs the disk nothing.
void Lay(Damage damage, const fs::path& file) {
  // mkfifo and create_symlink fail when the name is taken, so whatever lies there goes first. A
  // missing file is no error for fs::remove.
  fs::remove(file);
  switch (damage) {
    case Damage::TooLarge:
      Files::Write(file, "");
      // 8 << 30 is 8 GiB, or 8589934592 bytes. The shift is done in uintmax_t because the result
      // does not fit a 32-bit int.
      fs::resize_file(file, std::uintmax_t{8} << 30);
      break;
    case Damage::Fifo: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
    case Damage::LinkToADevice: fs::create_symlink("/dev/zero", file); break;
  }
}

// One played save serves all cases of a test: PlayASave copies the data folder to `saved`, and
// RestoreTheSave puts that copy back before a case lays its damage.
class DataFolder : public GameTest {
 protected:
  // A save at level 6 with 321 coins, twice written, so that the copy before it holds the same, and the server's tables
  // stored beside it.
  void PlayASave() {
    Server();
    RunGame([&] {
      ReachLobby(game);
      PlayerDataManager::Instance().CurrentLevelNo = 6;
      PlayerDataManager::Instance().SaveCurrentLevel();
      ASSERT_TRUE(Prefs::Commit());
      PlayerDataManager::Instance().SetCoin(321);
      ASSERT_TRUE(Prefs::Commit());
    });
    // Shows that the run got as far as writing its files. Otherwise the cases would start from a
    // folder with nothing in it to lose.
    ASSERT_TRUE(fs::is_regular_file(dataDir.Path() / "Option.txt"));
    fs::copy(dataDir.Path(), saved.Path(), fs::copy_options::recursive);
  }

  void RestoreTheSave() {
    // The folder itself stays and its entries go, among them the ".damaged" files of the case
    // before, which would otherwise satisfy this case's check for them.
    for (const auto& entry : fs::directory_iterator(dataDir.Path())) fs::remove_all(entry.path());
    fs::copy(saved.Path(), dataDir.Path(), fs::copy_options::recursive);
  }

  // A start that hangs fails instead of holding up the suite.
  void StartAndExpectTheSave(const std::string& damaged) {
    // Opening a FIFO to read blocks until somebody writes to it. SIGALRM ends a process that has
    // no handler for it, even one blocked like that.
    alarm(60);
    ReachLobby(game);
    EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 6);
    EXPECT_EQ(PlayerDataManager::Instance().Coin, 321);
    // Checked both ways: with an empty `damaged` a single mention of damage in the log is a
    // failure, so a start after the recovery must be a quiet one.
    const bool toldOfDamage = Logged("damaged");
    EXPECT_EQ(toldOfDamage, !damaged.empty());
    if (!damaged.empty()) {
      EXPECT_TRUE(Logged(damaged + " is damaged")) << "the log names the file";
    }
  }

  TempFolder saved;
};

TEST_F(DataFolder, ADamagedFileIsSetAsideAndTheCopyBeforeItServes) {
  PlayASave();
  for (const char* name :
       {"preferences", "Option.txt", "LevelData.txt", "AppEventRestore.json", "sandbox-store.json"}) {
    // Five names by three kinds of damage make 15 cases, each with two starts: one that meets the
    // damage and one that follows it.
    for (const Damage damage : {Damage::TooLarge, Damage::Fifo, Damage::LinkToADevice}) {
      SCOPED_TRACE(fmt::format("{}, damage {}", name, static_cast<int>(damage)));
      RestoreTheSave();
      const fs::path file = dataDir.Path() / name, aside = dataDir.Path() / (std::string(name) + ".damaged");
      Lay(damage, file);
      RunGame([&] { StartAndExpectTheSave(file.string()); });
      EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << "set aside, not deleted";
      // symlink_status looks at the name itself. A link or FIFO still in place is therefore
      // neither missing nor a regular file, and fails.
      const fs::file_status now = fs::symlink_status(file);
      EXPECT_TRUE(!fs::exists(now) || fs::is_regular_file(now)) << "written anew, or not yet";
      RunGame([&] { StartAndExpectTheSave(""); });
    }
  }
}

TEST_F(DataFolder, ASaveThatCannotBeOpenedIsToldKeptAndBackAtTheNextStartThatCanReadIt) {
  PlayASave();
  RestoreTheSave();
  const fs::path record = dataDir.Path() / "preferences", previous = dataDir.Path() / "preferences.previous";
  RunGame([&] {
    alarm(60);
    // Both copies are hindered, since the previous one alone would be enough to bring the save
    // back. The hindrance lasts until this object goes out of scope at the end of the run.
    const Hindered hindered(Hindrance::NoPermission, {record, previous});
    EXPECT_THAT(ReachLobbyAndRead(game),
                testing::Contains(testing::AllOf(testing::HasSubstr("cannot be read: no permission"),
                                                 testing::HasSubstr("/preferences"))));
    EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 1) << "played as a new player meanwhile";
    PlayerDataManager::Instance().SetCoin(5);
    // The new player's 5 coins must not replace a save that merely could not be read. The next
    // start expects 321 coins, so it would notice if they had.
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Logged("damaged"));
  });
  RunGame([&] { StartAndExpectTheSave(""); });
}

TEST_F(DataFolder, WithBothCopiesOfThePreferencesDamagedTheGameStartsAfresh) {
  PlayASave();
  RestoreTheSave();
  Lay(Damage::Fifo, dataDir.Path() / "preferences");
  Lay(Damage::TooLarge, dataDir.Path() / "preferences.previous");
  RunGame([&] {
    alarm(60);
    ReachLobby(game);
    EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 1);
    // The log must name the second copy too, which shows that the game tried it before it began
    // afresh at level 1.
    EXPECT_TRUE(Logged("preferences.previous is damaged"));
  });
  EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir.Path() / "preferences.damaged")));
  EXPECT_TRUE(fs::exists(dataDir.Path() / "preferences.previous.damaged"));
}

}  // namespace
}  // namespace Fizzgrove
