// Preferences, codecs, JSON, dates and HTTP.

#include <dlfcn.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <csignal>
#include <semaphore>
#include <thread>

#include "engine/io/ComposedFiles.h"
#include "support/GameTest.h"
#include "support/Hindrance.h"

namespace Fizzgrove {
namespace {

using testing::HasSubstr;
using testing::Not;
using Storage = GameTest;

TEST_F(Storage, PreferencesSurviveAKillInMidWrite) {
  for (int round = 0; round < 25; ++round) {
    // The writer sends one byte through this pipe after each commit, so that the parent knows that
    // something has been saved before it kills.
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Prefs::Open(dataDir.Path());
      // Goes on from the stored count and commits until it is killed; it also stops when a commit
      // or the pipe fails.
      for (int count = Prefs::Plain().GetInt("count"); count >= 0;) {
        Prefs::Plain().SetInt("count", ++count);
        // The same number with its sign turned, so that a record mixed from two commits would show
        // in the check below.
        Prefs::Protected().SetInt("count", -count);
        // The bulk makes each write last longer, which gives the kill a better chance to fall
        // inside one.
        Prefs::Plain().SetString("ballast", std::string(200'000, static_cast<char>(count)));
        if (!Prefs::Commit() || write(saved[1], "s", 1) != 1) break;
      }
      // Leaves the child at once, without running the exit handlers and destructors that it shares
      // with the test process.
      _exit(1);
    }
    // The parent's own memory, as it was last opened, so this is the count from the round before.
    const int before = Prefs::Plain().GetInt("count");
    char signal = 0;
    // With the parent's writing end closed, a child that dies early makes the read return 0 and
    // fail instead of blocking for ever.
    close(saved[1]);
    ASSERT_EQ(read(saved[0], &signal, 1), 1);
    // From 0 in the first round to 24 * 731 = 17544 microseconds in the last, so the kill falls at
    // different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(731 * round));
    kill(writer, SIGKILL);
    // The child must be gone before the folder is opened here.
    waitpid(writer, nullptr, 0);
    Prefs::Open(dataDir.Path());
    // One commit was confirmed before the kill, so the count must have grown, whether or not a
    // later commit was cut short.
    ASSERT_GT(Prefs::Plain().GetInt("count"), before);
    ASSERT_EQ(Prefs::Protected().GetInt("count"), -Prefs::Plain().GetInt("count"));
  }
  EXPECT_FALSE(Logged("damaged"));
}

TEST_F(Storage, ADamagedPreferenceFileGivesWayToTheLastGoodOne) {
  // The record separates a key from its value with a tab and ends it with a line break, so these,
  // the backslash and a byte that is no valid UTF-8 must survive as key and as value.
  const std::string awkward = "tab\tline\nslash\\n\xff";
  Prefs::Open(dataDir.Path());
  Prefs::Plain().SetString(awkward, awkward);
  // Two commits, since the second turns the first into the copy before it, which the test falls
  // back to.
  for (const char* secret : {"first secret", "second secret"}) {
    Prefs::Protected().SetString("key", secret);
    ASSERT_TRUE(Prefs::Commit());
  }
  const std::string stored = Files::Read(dataDir.Path() / "preferences").value();
  EXPECT_THAT(stored, Not(HasSubstr("secret")));
  // Three bytes cut from the end, as a torn write would leave the file.
  Files::Write(dataDir.Path() / "preferences", stored.substr(0, stored.size() - 3));

  Prefs::Open(dataDir.Path());
  EXPECT_EQ(Prefs::Protected().GetString("key"), "first secret");
  // Set before the first commit, so the older copy holds it too.
  EXPECT_EQ(Prefs::Plain().GetString(awkward), awkward);
  EXPECT_TRUE(exists(dataDir.Path() / "preferences.damaged"));
}

TEST_F(Storage, APreferenceFileThatCannotBeReadIsKeptAndSavingGoesOn) {
  // A folder with something in it stands where the file should be, so it can be neither read as a
  // file nor simply overwritten.
  create_directories(dataDir.Path() / "preferences/unreadable");
  Prefs::Open(dataDir.Path());
  EXPECT_TRUE(exists(dataDir.Path() / "preferences.damaged/unreadable"));
  Prefs::Plain().SetInt("count", 1);
  EXPECT_TRUE(Prefs::Commit());
}

// Each file must stay as it is, set aside or written over by no one, and nothing may be saved while the record that it
// holds is not in memory, however it comes within reach again in the run.
TEST_F(Storage, AFileThatExistsButCannotBeOpenedIsLeftAsItIsAndNothingIsSavedOverIt) {
  const auto record = dataDir.Path() / "preferences", previous = dataDir.Path() / "preferences.previous";
  const auto table = dataDir.Path() / "table";
  Prefs::Open(dataDir.Path());
  // Leaves 1234 in the record and 1233 in the copy before it.
  for (const int coins : {1233, 1234}) {
    Prefs::Protected().SetInt("CCC", coins);
    ASSERT_TRUE(Prefs::Commit());
  }
  Files::Write(table, "rows");
  const std::string stored = Files::Read(record).value();
  for (const Hindrance hindrance : {Hindrance::NoPermission, Hindrance::TooFewDescriptors}) {
    SCOPED_TRACE(static_cast<int>(hindrance));
    RunGame([&] {
      // Both copies of the record are out of reach, and the table with them, so there is nothing
      // to fall back to.
      Hindered hindered(hindrance, {record, previous, table});
      Prefs::Open(dataDir.Path());
      EXPECT_FALSE(Files::ReadKept(table, 100));
      // From here on the files could be opened again within the same run. The refusals below must
      // hold all the same, as the stored progress is still not in memory.
      hindered.End();
      EXPECT_EQ(Prefs::Protected().GetInt("CCC"), 0) << "neither copy was read";
      const std::optional<SaveTrouble> trouble = Prefs::Trouble();
      // The unread mark tells a record that could not be read from one that could not be written.
      ASSERT_TRUE(trouble && trouble->unread);
      EXPECT_EQ(trouble->error, hindered.Error());
      EXPECT_EQ(trouble->where, record);
      EXPECT_EQ(Files::HeldFor(table), hindered.Error());
      // Saving this 5 would wipe out the stored 1234, so the commit must fail although the disk
      // would take it.
      Prefs::Protected().SetInt("CCC", 5);
      EXPECT_FALSE(Prefs::Commit());
      // The order of the next steps counts: the table is held until ReadKept succeeds, and only
      // then is a write accepted.
      EXPECT_FALSE(Files::Write(table, "other rows"));
      EXPECT_EQ(Files::Read(record), stored);
      EXPECT_EQ(Files::ReadKept(table, 100), "rows");
      EXPECT_TRUE(Files::Write(table, "new rows")) << "once read, it may be replaced";
      // Puts the first content back for the next kind of hindrance.
      Files::Write(table, "rows");
      EXPECT_FALSE(Logged("damaged"));
      EXPECT_TRUE(Logged(fmt::format("preferences cannot be read (it cannot be opened: {}); it is left as it is",
                                     std::generic_category().message(hindered.Error()))));
    });
    EXPECT_FALSE(exists(dataDir.Path() / "preferences.damaged") || exists(dataDir.Path() / "table.damaged"));
    // A new opening reads the record afresh; neither the 5 nor the empty start has reached the
    // disk.
    Prefs::Open(dataDir.Path());
    EXPECT_EQ(Prefs::Protected().GetInt("CCC"), 1234) << "the next start that can read it has the progress back";
    EXPECT_FALSE(Prefs::Trouble());
  }
}

// A copy before it that is readable is played from, but not saved over either: the record that cannot be read may be
// the newer one.
TEST_F(Storage, WhenOnlyTheCopyBeforeCanBeReadItIsPlayedAndNeitherIsReplaced) {
  const auto record = dataDir.Path() / "preferences", previous = dataDir.Path() / "preferences.previous";
  Prefs::Open(dataDir.Path());
  for (const int coins : {1233, 1234}) {
    Prefs::Protected().SetInt("CCC", coins);
    ASSERT_TRUE(Prefs::Commit());
  }
  RunGame([&] {
    // Only the newer record is out of reach, so the game plays on with the 1233 from the copy
    // before it.
    const Hindered hindered(Hindrance::NoPermission, {record});
    Prefs::Open(dataDir.Path());
    EXPECT_EQ(Prefs::Protected().GetInt("CCC"), 1233);
    EXPECT_TRUE(Prefs::Trouble() && Prefs::Trouble()->unread);
    // A commit would put progress built on 1233 in place of the unread 1234.
    EXPECT_FALSE(Prefs::Commit());
  });
  Prefs::Open(dataDir.Path());
  EXPECT_EQ(Prefs::Protected().GetInt("CCC"), 1234);
  // With the record gone, the next opening has to use the copy before it, which shows that the
  // refused commit did not touch that either.
  remove(record);
  Prefs::Open(dataDir.Path());
  EXPECT_EQ(Prefs::Protected().GetInt("CCC"), 1233) << "the copy before is as it was";
}

TEST_F(Storage, ADamagedFileThatCannotBeSetAsideNeverReplacesTheGoodCopyBeforeIt) {
  Prefs::Open(dataDir.Path());
  for (const char* secret : {"first secret", "second secret"}) {
    Prefs::Protected().SetString("key", secret);
    ASSERT_TRUE(Prefs::Commit());
  }
  // An earlier damage left a folder where this one would be set aside.
  create_directories(dataDir.Path() / "preferences.damaged/earlier");
  // The damaged file cannot be renamed onto a folder that is not empty, so it stays in its place.
  Files::Write(dataDir.Path() / "preferences", "torn");
  Prefs::Open(dataDir.Path());
  EXPECT_EQ(Prefs::Protected().GetString("key"), "first secret");
  Prefs::Plain().SetInt("count", 1);
  // A commit usually keeps the present record as the copy before the new one. Done here, that
  // would put the torn file over the only good copy.
  ASSERT_TRUE(Prefs::Commit());
  // Removed to make the next opening read the copy before it.
  remove(dataDir.Path() / "preferences");
  Prefs::Open(dataDir.Path());
  EXPECT_EQ(Prefs::Protected().GetString("key"), "first secret") << "the copy before is still good";
}

TEST_F(Storage, AKeptFileIsReadUpToItsBoundAndSetAsideBeyondIt) {
  const auto file = dataDir.Path() / "kept", aside = dataDir.Path() / "kept.damaged";
  EXPECT_FALSE(Files::ReadKept(file, 4));
  EXPECT_FALSE(Logged("damaged")) << "a missing file is no damage";
  Files::Write(file, "four");
  // A file of exactly the bound is still read; one byte less of room sets it aside.
  EXPECT_EQ(Files::ReadKept(file, 4), "four");
  EXPECT_FALSE(Files::ReadKept(file, 3));
  EXPECT_TRUE(Logged("kept is damaged (it holds 4 bytes, more than the 3 that it can)"));
  EXPECT_FALSE(exists(file));
  EXPECT_EQ(Files::Read(aside), "four") << "set aside whole";
  // A link to a regular file is followed; a link to a device is not read through.
  create_symlink(aside, file);
  EXPECT_EQ(Files::ReadKept(file, 4), "four");
  remove(file);
  create_symlink("/dev/zero", file);
  // Reading this device would never come to an end, so the kind of file has to be found out before
  // its content is asked for.
  EXPECT_FALSE(Files::ReadKept(file, 1 << 20));
  EXPECT_TRUE(Logged("it is a device, not a regular file"));
  // The link itself was moved aside, over the file that lay there, and not what it points to.
  EXPECT_TRUE(is_symlink(aside));
}

TEST_F(Storage, TheWriterKeepsItsOrderAndOutlivesAFailure) {
  const auto index = dataDir.Path() / "index", picture = dataDir.Path() / "picture";
  // Holds the writer in its first job until the others are queued, so that their order is decided
  // by the queue and not by timing.
  std::binary_semaphore allQueued(0);
  Files::ComposeLater(dataDir.Path() / "broken", [&]() -> std::string {
    allQueued.acquire();
    throw std::runtime_error("no content");
  });
  // The index is queued twice, around the picture. If the second write took the place of the first
  // in the queue, it would be composed before the picture is on disk and would say "too early".
  Files::WriteLater(index, "nothing");
  Files::WriteLater(picture, "pixels");
  Files::ComposeLater(index, [picture] { return Files::Read(picture).value_or("too early"); });
  allQueued.release();
  // The failed job ahead must neither stop the writer nor count against this file.
  EXPECT_TRUE(Files::Flush(index));
  EXPECT_EQ(Files::Read(index), "pixels");
  EXPECT_TRUE(Logged("no content"));
}

TEST_F(Storage, TheRecordReachesTheDiskBeforeWhatCanBeFetchedAgain) {
  const auto record = dataDir.Path() / "preferences", caches = dataDir.Path() / "caches";
  // Looks for the exact line in the file on disk, since the values in memory would be right in
  // either case.
  const auto holds = [&record](std::string_view level) {
    return Files::Read(record).value_or("").find(fmt::format("level\t{}\n", level)) != std::string::npos;
  };
  Files::AddRefetchable(caches);
  Prefs::Open(dataDir.Path());
  Prefs::Plain().SetInt("level", 3);
  // Nothing has asked for the preferences to be saved yet; the write into the refetchable folder
  // alone must bring them to disk first.
  Files::Write(caches / "table", "rows");
  EXPECT_TRUE(holds("3")) << "a write made at once waits for the record's changes";

  // Changes made after a download was handed to the writer still go before it.
  std::binary_semaphore queued(0);
  // Keeps the writer occupied while the picture is queued and the level changes after it.
  Files::ComposeLater(dataDir.Path() / "earlier", [&queued] {
    queued.acquire();
    return std::string("earlier");
  });
  bool recordFirst = false;
  Files::ComposeLater(caches / "picture", [&] {
    // Looked up at the moment the picture is composed, which is when the record with level 4 must
    // already be there, although it was handed in later.
    recordFirst = holds("4");
    return std::string("pixels");
  });
  Prefs::Plain().SetInt("level", 4);
  Prefs::SaveIfChanged();
  queued.release();
  EXPECT_TRUE(Files::Flush());
  EXPECT_TRUE(recordFirst);

  // A write made at once waits for the record, not for the rest of the queue: here a job that ends only once the
  // table is on disk (or after a long while, when the write waited for it).
  std::binary_semaphore busy(0);
  Files::ComposeLater(dataDir.Path() / "busy", [&busy] {
    busy.acquire();
    return std::string("busy");
  });
  bool tableFirst = false;
  Files::ComposeLater(dataDir.Path() / "later", [&] {
    // Waits for up to 1000 * 10 milliseconds, or ten seconds. If the write below waited for the
    // whole queue, it would wait for this job, which would then give up with tableFirst still
    // false.
    for (int wait = 0; wait < 1000 && !tableFirst; ++wait) {
      tableFirst = Files::Read(caches / "table") == "newer rows";
      if (!tableFirst) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::string("later");
  });
  Prefs::Plain().SetInt("level", 5);
  Prefs::SaveIfChanged();
  // Released only after the save was handed in, and before the write that has to wait for that
  // save.
  busy.release();
  Files::Write(caches / "table", "newer rows");
  EXPECT_TRUE(holds("5"));
  // Joins the writer's work before tableFirst is read here, as the job sets it on the writer's
  // side.
  EXPECT_TRUE(Files::Flush());
  EXPECT_TRUE(tableFirst);
}

TEST_F(Storage, OnAFullDiskWhatCanBeFetchedAgainMakesRoomForTheRecord) {
  if (geteuid() != 0) GTEST_SKIP() << "a small disk takes root";
  RunGame([&] {
    MountASmallDisk(dataDir.Path());
    const auto folder = dataDir.Path(), downloads = folder / "downloads", table = folder / "table";
    // Writes a file and then fails to read it once, which marks it as held. The hindrance ends
    // with the lambda, but the mark stays, and such a file must not be removed to make room.
    const auto hold = [](const std::filesystem::path& file, std::size_t bytes) {
      ASSERT_TRUE(Files::Write(file, std::string(bytes, 'h')));
      const Hindered hindered(Hindrance::NoPermission, {file});
      ASSERT_FALSE(Files::ReadKept(file, bytes));
      ASSERT_TRUE(Files::HeldFor(file));
    };
    // The order of these two counts: the downloads are given up before the table.
    Files::AddRefetchable(downloads);
    Files::AddRefetchable(table);
    Prefs::Open(folder);
    // Never named as refetchable, so it may not be removed at any price.
    ASSERT_TRUE(Files::Write(folder / "device-id", std::string(32, 'd')));
    ASSERT_TRUE(Files::Write(table, std::string(8000, 't')));
    // The largest of the downloads, which would go first: one that could not be read, and one set aside as damaged.
    hold(downloads / "unread", 6000);
    ASSERT_TRUE(Files::Write(downloads / "picture.damaged", std::string(5000, 'x')));
    // Fills the disk with pictures of 4000 bytes until a write fails.
    for (int picture = 0; Files::Write(downloads / std::to_string(picture), std::string(4000, 'p'));) ++picture;
    // Larger than a single picture, so removing one is not enough.
    const std::string progress(10'000, '3');
    Prefs::Plain().SetString("level", progress);
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Trouble());
    EXPECT_TRUE(Logged("removed to make room for " + (folder / "preferences").string()));
    EXPECT_TRUE(exists(table)) << "the downloads went first, and were enough";
    EXPECT_TRUE(exists(folder / "device-id")) << "what cannot be fetched again stays";
    EXPECT_TRUE(exists(downloads / "unread")) << "what could not be read is left as it is";
    EXPECT_TRUE(exists(downloads / "picture.damaged")) << "what was set aside stays to be looked into";

    // When all that may go is not enough, nothing goes, and the player is told why and where. Neither a table that
    // could not be read, nor a cache on a disk of its own, nor one that a link leads to counts.
    std::filesystem::remove_all(downloads);
    // A folder outside the small disk. The downloads become a link to it, and clearing them must
    // not follow that link.
    const TempFolder elsewhere;
    Files::Write(elsewhere.Path() / "precious", "progress");
    create_directory_symlink(elsewhere.Path(), downloads);
    const auto unreadTable = folder / "unread-table", bundles = folder / "bundles";
    Files::AddRefetchable(unreadTable);
    Files::AddRefetchable(bundles);
    hold(unreadTable, 12'000);
    create_directory(bundles);
    // A disk of its own, mounted inside the folder: whatever is removed there gives no room to the
    // record.
    ASSERT_EQ(mount("tmpfs", bundles.c_str(), "tmpfs", 0, "size=64k"), 0) << strerror(errno);
    ASSERT_TRUE(Files::Write(bundles / "bundle", std::string(20'000, 'b')));
    // Files that nobody named as refetchable fill the rest, which leaves only the table's 8000
    // bytes to give up, too few for a record of over 10,000.
    for (int ballast = 0; Files::Write(folder / fmt::format("ballast{}", ballast), std::string(4000, 'b'));) ++ballast;
    Prefs::Plain().SetString("level", progress + "4");
    EXPECT_FALSE(Prefs::Commit());
    const std::optional<SaveTrouble> trouble = Prefs::Trouble();
    ASSERT_TRUE(trouble);
    // This time the trouble is a failed write, and the place named is the folder that is full, not
    // the record's file.
    EXPECT_FALSE(trouble->unread);
    EXPECT_EQ(trouble->error, ENOSPC);
    EXPECT_EQ(trouble->where, folder);
    EXPECT_TRUE(Logged("none of it was removed"));
    for (const auto& kept : {table, unreadTable, bundles / "bundle", elsewhere.Path() / "precious"})
      EXPECT_TRUE(exists(kept)) << kept;
    // The failed save must leave the record as it was, without the added "4".
    Prefs::Open(folder);
    EXPECT_EQ(Prefs::Plain().GetString("level"), progress) << "the record written last is whole";
  });
}

TEST_F(Storage, ASecondGameOnTheSameFolderIsRefused) {
  // The same settings serve for the second start, which therefore asks for the folder that the
  // first game already holds.
  const auto config = game.options.ToConfig();
  game.Prepare();
  EXPECT_THAT([&] { Runtime::Start(config); }, testing::ThrowsMessage<FatalError>(HasSubstr("already running")));
}

TEST(Codecs, RoundTripAndRefuseDamagedInput) {
  const std::string key(32, 'k'), text(100'000, 'x');
  EXPECT_EQ(Codec::ToBase64("sweet"), "c3dlZXQ=");
  // A line break inside the text is skipped.
  EXPECT_EQ(Codec::FromBase64("c3dl\nZXQ="), "sweet");
  // The length is given because the string starts with a zero byte and would otherwise end there.
  EXPECT_EQ(Codec::ToHex(std::string("\x00\x0f\xa5\xff", 4)), "000fa5ff");
  // In turn: padding missing, padding in the middle, a character outside the alphabet, and too
  // much padding.
  for (const char* bad : {"c3dlZXQ", "c3d=ZXQ=", "c3d*ZXQ=", "c==="}) EXPECT_FALSE(Codec::FromBase64(bad)) << bad;
  EXPECT_EQ(Codec::AesDecrypt(Codec::AesEncrypt(text, key).value(), key), text);
  // Eleven bytes cannot be whole AES blocks of 16.
  EXPECT_FALSE(Codec::AesDecrypt("not a block", key));
  EXPECT_FALSE(Codec::AesEncrypt(text, "short"));
  const std::string packed = Codec::Gzip(text);
  EXPECT_EQ(Codec::Gunzip(packed), text);
  // Gzip ends with eight bytes of checksum and length. With five of them cut the text itself is
  // complete, but can no longer be verified, and so is refused.
  EXPECT_FALSE(Codec::Gunzip(packed.substr(0, packed.size() - 5)));
  // The text unpacks to 100,000 bytes, over the limit given; the answer is nothing rather than the
  // first half.
  EXPECT_FALSE(Codec::Gunzip(packed, 50'000));
}

struct Record {
  // Not zero, so that a field left at its default can be told from one that was read as 0.
  int id = 7;
  float price = 0;
  std::optional<std::string> note;
  std::map<int, std::vector<std::string>> lists;
  // One list of fields serves both reading and writing, and its order is the order in the written
  // text.
  void Describe(JsonFields& field) { field("id", id)("price", price)("note", note)("lists", lists); }
};

TEST(JsonRecords, ReadLenientlyAndWriteInFieldOrder) {
  // A number in quotes and a number where text belongs are converted, null leaves the default of
  // 7, and an unknown name is passed over.
  const auto record = Json::Parse<Record>(R"({"lists": {"2": ["a", 5]}, "price": "0.99", "id": null, "other": 1})");
  // The note was never set and is left out instead of being written as null.
  EXPECT_EQ(Json::Write(record.value()), R"({"id":7,"price":0.99,"lists":{"2":["a","5"]}})");
  // Too large for an int, so the default stays.
  EXPECT_EQ(Json::Parse<Record>(R"({"id": 1e99})")->id, 7);
  // Brackets inside a string are no nesting, even after an escaped backslash and quote.
  EXPECT_TRUE(Json::Parse<Record>(Json::Write(Record{.note = "\\\"" + std::string(100, '[')})));
  // Cut short, no object at all, a list in place of a number, a key that is no number, and nesting
  // half a million deep, which must be refused without exhausting the stack.
  for (const std::string& bad :
       {std::string("{"), std::string("null"), std::string(R"({"id": []})"), std::string(R"({"lists": {"x": []}})"),
        R"({"deep":)" + std::string(500'000, '[') + std::string(500'000, ']') + R"(,"id":1,"price":2})"}) {
    EXPECT_FALSE(Json::Parse<Record>(bad));
  }
}

TEST(Dates, CoverYearOneToTheEndAndRejectImpossibleDays) {
  EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
  // Dates stop at both ends of their range instead of wrapping or failing, even for a step far
  // beyond what an integer holds.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e30).Format(), "9999-12-31 23:59:59");
  const DateTime early = DateTime(987, 6, 5, 4, 3, 2).AddSeconds(0.007);
  EXPECT_EQ(early.Format("yyyy-MM-ddTHH:mm:ss.fff"), "0987-06-05T04:03:02.007");
  EXPECT_EQ(early.Format("dd/MM/yy at HH, fff ms, twice: ss ss"), "05/06/87 at 04, 007 ms, twice: 02 02");
  // Runs are split into the longest known parts, and letters left over are copied: seven y become
  // yyyy, yy and y, or 0987, 87 and "y".
  EXPECT_EQ(early.Format("yyy yyyyyyy mmm ffff"), "87y 098787y 03m 007f");
  EXPECT_EQ(DateTime::Parse("2026-03-10T12:00:00Z")->UnixSeconds(), 1773144000);
  // With slashes the month comes first, so this is the tenth of March.
  EXPECT_EQ(DateTime::Parse("03/10/2026 12:00"), DateTime(2026, 3, 10, 12));
  // A Tuesday, counted from Sunday as 0.
  EXPECT_EQ(DateTime(2026, 3, 10).DayOfWeek(), 2);
  for (const char* bad : {"", "2026-02-30", "2026-03-10 24:00", "soon"}) EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(Storage, EveryRequestEndsOnALaterFrameAndInOrder) {
  using Result = HttpResponse::Result;
  const std::string url = Server().Url();
  Server().Fail("resume", "hang");
  game.options.engineOnly = true;
  game.Start();

  std::vector<Result> results;
  const auto send = [&results](HttpRequest request) {
    return Http::Send(std::move(request),
                      {kLasting, [&results](const HttpResponse& response) { results.push_back(response.result); }});
  };
  // Sent first but ends last, when its one second is over; the requests behind it must not wait
  // for it.
  const auto hanging = send({.method = "POST", .url = url + "resume", .timeoutSeconds = 1});
  send({.url = url + "no_such_page", .downloadTo = dataDir.Path() / "download"});
  send({.url = url + "no_such_page", .maxReplyBytes = 1});
  send(HttpRequest::Get("file:///etc/hostname"));
  send(HttpRequest::Get("http://example.invalid/"));
  // Aborted at once, so it never reports: six requests are sent and five results arrive.
  send(HttpRequest::Get(url)).Abort();
  // Even a request that can be refused on sight, such as the file address, must not call back from
  // within Send.
  EXPECT_THAT(results, testing::IsEmpty());
  game.Wait(1.1f);
  EXPECT_THAT(results, testing::ElementsAre(Result::ProtocolError, Result::DataProcessingError, Result::ConnectionError,
                                            Result::ConnectionError, Result::ConnectionError));
  EXPECT_TRUE(hanging.Response().timedOut);
  // The page that came with the error is not left behind as if it were the download.
  EXPECT_FALSE(exists(dataDir.Path() / "download"));
  // In the first the numbers are only the start of another host's name, in the second they are a
  // user name before the @.
  EXPECT_FALSE(Http::IsLoopback("http://127.0.0.1.example.com/") || Http::IsLoopback("http://127.0.0.1@example.com/"));
}

TEST_F(Storage, WithoutAUsableNetworkLibraryEveryRequestFailsAndTheGameGoesOn) {
  // Loaded first, it stands for libcurl: the network library finds none of its functions.
  ASSERT_NE(dlopen(FIZZGROVE_HOLLOW_CURL, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
  const std::string url = Server().Url();
  game.options.engineOnly = true;
  game.Start();

  std::vector<HttpResponse> responses;
  const auto send = [&responses](HttpRequest request) {
    Http::Send(std::move(request),
               {kLasting, [&responses](const HttpResponse& response) { responses.push_back(response); }});
  };
  send(HttpRequest::Get(url));
  send(HttpRequest::Post(url + "no_such_page", {{"a", "b"}}));
  // Without the library a failure could be reported at once, but callers still get it on a later
  // frame, as with any other request.
  EXPECT_THAT(responses, testing::IsEmpty());
  game.Wait(0.1f);
  ASSERT_EQ(responses.size(), 2u);
  for (const auto& response : responses) {
    EXPECT_EQ(response.result, HttpResponse::Result::ConnectionError);
    // The message names the library, so that a player's report shows what is lacking.
    EXPECT_THAT(response.error, HasSubstr("libcurl"));
  }
  // Addresses cannot be taken apart without the library either, and the answer is then no, even
  // for the address of the test's own server.
  EXPECT_FALSE(Http::IsWebAddress(url) || Http::IsLoopback(url));
}

}  // namespace
}  // namespace Fizzgrove
