/*
 * Checks the text tables, the choice of language, the fonts that are opened, and the sounds. Part
 * of it works on small tables written in the tests, and part reads the shipped texts and help
 * pages so that a bad row or a stray name fails here. The language tests restart the game, because
 * a saved language takes effect only at the next start. The sound tests check that named clips
 * exist and that repeated effects are held back.
 */
#include <map>
#include <set>

#include "frame/SoundSFX.h"
#include "frame/sound/AudioAssistant.h"
#include "frame/texts/LocalizingStringManager.h"
#include "frame/texts/StringDataTable.h"
#include "frame/texts/TextTable.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

TEST(TextTable, TakesTheLanguagesColumnOrElseEnglish) {
  const auto textIn = [](Language language, std::string_view key) {
    TextTable table;
    // HI occurs twice and the later row wins. Its backslash and n become a real line break, and
    // the Windows line ends must not stick to the last cell. BYE has no Portuguese cell and falls
    // back to English, as does Thai, which has no column at all.
    table.AddRows("key\ten\tpt\r\nHI\tOld\tVelho\r\nHI\tHi\\nthere\tOi\r\nBYE\tBye\r\n", language);
    return table.Find(key) ? *table.Find(key) : "none";
  };
  EXPECT_EQ(textIn(Language::Portuguese, "HI"), "Oi");
  EXPECT_EQ(textIn(Language::Portuguese, "BYE"), "Bye");
  EXPECT_EQ(textIn(Language::Thai, "HI"), "Hi\nthere");
  EXPECT_EQ(textIn(Language::Unknown, "NOPE"), "none");
}

TEST(TextTable, EveryShippedRowHasThreeLanguagesWithTheSameFields) {
  std::set<std::string> keys;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "assets/texts")) {
    if (!file.is_regular_file()) continue;
    // Trimmed first, because a line break at the end of the file would otherwise give an empty
    // last row.
    const std::vector<std::string> lines = Strings::Split(Strings::Trim(Files::Read(file).value()), '\n');
    EXPECT_THAT(lines.front(), testing::StartsWith("key\ten\tkr\tjp")) << file;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
      SCOPED_TRACE(*line);
      const std::vector<std::string> cells = Strings::Split(*line, '\t');
      // Stops the test on a mismatch, since a short row would be read past its end below.
      ASSERT_EQ(cells.size(), Strings::Split(lines.front(), '\t').size());
      // Keys are joined with their folder, so the same key may occur in two folders but not twice
      // within one, even in different files.
      EXPECT_TRUE(keys.insert(file.path().parent_path() / cells[0]).second) << "the key occurs twice";
      for (const std::string& text : {cells[1], cells[2], cells[3]}) {
        EXPECT_NE(text, "");
        // Each translation needs as many fields as the English text, or a value would be lost or
        // left unfilled when the text is formatted.
        EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(cells[1], '{'));
      }
    }
  }
}

// A player learns a special's name from its lesson and looks it up on the help page, so both use the same one.
TEST(TextTable, EachSpecialHasOneNameInTheLessonsTheOtherTextsAndTheHelpPage) {
  struct Special {
    std::string_view lesson, name;
    // Wordings that must not appear for this special in the texts or on the help page. They are
    // matched as plain substrings, so they have to be narrow enough to spare the right name: "a
    // rainbow," with its comma does not hit "a rainbow bomb".
    std::vector<std::string_view> others;
  };
  struct Language {
    // The cell's place in a row, where 0 is the key.
    int column;
    std::string_view page;
    std::vector<Special> specials;
  };
  const Language languages[] = {
      {1,
       "en.html",
       {{"TUTORIAL_DESC_2", "line bomb", {}},
        {"TUTORIAL_DESC_3", "fizz bomb", {"area bomb"}},
        {"TUTORIAL_DESC_4", "rainbow bomb", {"a rainbow,"}},
        {"TUTORIAL_DESC_8", "flyer", {"flying sweet"}}}},
      {2,
       "kr.html",
       {{"TUTORIAL_DESC_2", "줄 폭탄", {}},
        {"TUTORIAL_DESC_3", "톡톡 폭탄", {"범위 폭탄"}},
        {"TUTORIAL_DESC_4", "무지개 폭탄", {"무지개 캔디"}},
        {"TUTORIAL_DESC_8", "날개 캔디", {}}}},
      {3,
       "jp.html",
       {{"TUTORIAL_DESC_2", "ラインボム", {"ライン爆弾"}},
        {"TUTORIAL_DESC_3", "シュワボム", {"エリア爆弾"}},
        {"TUTORIAL_DESC_4", "レインボーボム", {"レインボーが"}},
        {"TUTORIAL_DESC_8", "羽根キャンディ", {"羽つき"}}}},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.page);
    std::map<std::string, std::string> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "assets/texts")) {
      if (!file.is_regular_file()) continue;
      for (const std::string& line : Strings::Split(Strings::Trim(Files::Read(file).value()), '\n')) {
        const std::vector<std::string> cells = Strings::Split(line, '\t');
        // Rows too short to have this language are passed over here.
        if (std::ssize(cells) > language.column) texts[cells[0]] = cells[language.column];
      }
    }
    const std::string page = Files::Read(SourceFolder() / "assets/help" / language.page).value();
    for (const Special& special : language.specials) {
      // A lesson key that is missing gives an empty text, which fails this check instead of going
      // unnoticed.
      EXPECT_THAT(texts[std::string(special.lesson)], testing::HasSubstr(special.name));
      EXPECT_THAT(page, testing::HasSubstr(special.name));
      for (const std::string_view other : special.others) {
        EXPECT_THAT(page, testing::Not(testing::HasSubstr(other)));
        // Goes through every text of the language, not only the lessons, and names the key that
        // breaks the rule.
        for (const auto& [key, text] : texts) EXPECT_THAT(text, testing::Not(testing::HasSubstr(other))) << key;
      }
    }
  }
}

TEST(StringDataTable, StopsAtADuplicateKey) {
  StringDataTable table;
  EXPECT_FALSE(
      table.LoadXML("<table><StrIndex><Index>A</Index><en>One</en><de>Eins</de></StrIndex>"
                    "<StrIndex><Index>A</Index></StrIndex><StrIndex><Index>B</Index></StrIndex></table>",
                    LanguageCode::de));
  EXPECT_EQ(table.LookupData("A").value().m_strData, "Eins");
  // Loading ends at the second A: the first A keeps its German text, and B, which follows, is
  // never read.
  EXPECT_FALSE(table.LookupData("B"));
}

using LanguageTest = GameTest;

TEST_F(LanguageTest, TheSavedLanguageHoldsFromTheNextStart) {
  RunGame([&] {
    game.Until("Swap, pop and sparkle!");
    LocalizingStringManager::SaveLanguage(Language::Korean);
    // The new language is saved but not yet used, so this run still answers in English.
    EXPECT_EQ(Localized("COMMON_YES"), "Yes");
  });
  RunGame([&] {
    game.Until("바꾸고, 터뜨리고, 반짝반짝!");
    EXPECT_EQ(Localized("COMMON_YES"), "예");
    // An unknown key gives an empty text and not the key itself.
    EXPECT_EQ(Localized("NO_SUCH_KEY"), "");
  });
}

// The font files that the game holds open.
std::set<std::string> OpenFonts() {
  std::set<std::string> fonts;
  // On Linux this folder has one link for each file that the process holds open, named by its
  // descriptor.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor can be closed between the listing and the reading of its link. The error code
    // lets such an entry be skipped without an exception.
    std::error_code gone;
    const auto file = std::filesystem::read_symlink(entry.path(), gone);
    if (!gone && file.extension() == ".ttf") fonts.insert(file.filename().string());
  }
  return fonts;
}

// The Korean and Japanese faces are large, so a player of another language never reads them.
TEST_F(LanguageTest, AFontIsReadOnlyWhenAShownTextNeedsIt) {
  const TempFolder folder;
  RunGame([&] {
    ReachLobby(game);
    // Taking the picture makes the lobby's texts be drawn, so the fonts they need are open by the
    // time of the check.
    game.Shot(folder.Path() / "lobby.png");
    EXPECT_THAT(OpenFonts(), testing::ElementsAre("Quicksand-Bold.ttf"));
    LocalizingStringManager::SaveLanguage(Language::Korean);
  });
  RunGame([&] {
    ReachLobby(game);
    game.Shot(folder.Path() / "lobby.png");
    // The set is sorted, so the names are listed alphabetically. Quicksand stays in use beside the
    // Korean face, and the Japanese face must not be opened.
    EXPECT_THAT(OpenFonts(), testing::ElementsAre("NanumSquareRoundB.ttf", "Quicksand-Bold.ttf"));
    LocalizingStringManager::SaveLanguage(Language::Japanese);
  });
  RunGame([&] {
    ReachLobby(game);
    game.Shot(folder.Path() / "lobby.png");
    EXPECT_THAT(OpenFonts(), testing::ElementsAre("DroidSansFallbackFull.ttf", "Quicksand-Bold.ttf"));
  });
}

using SoundTest = EngineTest;

TEST_F(SoundTest, EveryClipThatTheGameNamesIsShipped) {
  std::vector<std::string_view> clips{"Lobby", "BGM", "MZ_Lobby_wheel_loop", "MZ_Lobby_wheel_end"};
  // Runs over the effect numbers from 0 to SlotGameLuckySlot. An effect added after that one would
  // not be checked unless the bound moves with it.
  for (int index = 0; index <= static_cast<int>(SFXIndex::SlotGameLuckySlot); ++index) {
    if (const auto clip = SoundSFX::ClipOf(static_cast<SFXIndex>(index)); !clip.empty()) clips.push_back(clip);
  }
  // Four clips are listed by name above and 92 come from the effects. The exact count shows when
  // an effect gains or loses its clip.
  EXPECT_EQ(clips.size(), 4 + 92);
  for (const std::string_view clip : clips) EXPECT_TRUE(Audio::HasClip(clip)) << clip;

  // An effect without a clip reports failure and logs it.
  EXPECT_FALSE(SoundSFX::PlayCap(SFXIndex::GameBoardRotate));
  EXPECT_TRUE(Logged("not set sound index"));
}

TEST_F(SoundTest, TheAssistantPlaysAnEffectOnceInAMoment) {
  Layouts::Define(R"(<layouts><object name="Assistant" behaviour="AudioAssistant">
      <data name="ChipCrush" clips="MZ_ingame_sfx_click MZ_ingame_sfx_move"/></object></layouts>)");
  const auto assistant = Instantiate<AudioAssistant>("Assistant");
  int played = 0;
  Audio::OnEffectStarted().Add({kLasting, [&](std::string_view) { ++played; }});
  for (int moment = 0; moment < 2; ++moment) {
    // Within one moment the second ChipCrush is held back, although that effect has two clips to
    // choose from, and the unknown name plays nothing.
    for (const char* name : {"ChipCrush", "ChipCrush", "Unknown"}) assistant->Shot(name);
    // Enough time for the same effect to be allowed again, so two moments give two sounds.
    game.Wait(0.1f);
  }
  EXPECT_EQ(played, 2);
}

}  // namespace

}  // namespace Fizzgrove
