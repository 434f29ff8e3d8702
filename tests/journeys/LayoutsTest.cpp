/*
 * Compares names with what they stand for: layouts are built, pooled types are looked up among the
 * templates, and texts and pictures are looked up by the names found in the sources. The last
 * check reads the .cpp files below src as plain text with regular expressions, so it sees names
 * written out as literals and not those put together at run time. Failures are gathered rather
 * than ending a test at the first, so one run lists them all.
 */
#include <regex>

#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/texts/TextTable.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using ShippedLayouts = EngineTest;

TEST_F(ShippedLayouts, EveryTemplateAndSceneBuilds) {
  auto names = Layouts::TemplateNames();
  std::ranges::copy(Layouts::SceneNames(), back_inserter(names));
  for (const auto& name : names) {
    try {
      Layouts::Check(name);
    } catch (const LayoutError& error) {
      // One that needs a parameter is checked through its users.
      if (std::string_view(error.what()).find('{') == std::string_view::npos)
        ADD_FAILURE() << name << ": " << error.what();
    }
  }
}

template <class Names>
void ExpectTemplateForEachType() {
  // Relies on the types counting up from 0 without gaps to Max. A type with an empty name passes,
  // as it claims no template.
  for (int type = 0; type < static_cast<int>(Names::Type::Max); ++type) {
    const std::string_view name = Names::Get(static_cast<typename Names::Type>(type));
    EXPECT_TRUE(name.empty() || Layouts::HasTemplate(name)) << name;
  }
}

TEST_F(ShippedLayouts, EveryPooledTypeHasItsTemplate) {
  ExpectTemplateForEachType<SpawnStringBlock>();
  ExpectTemplateForEachType<SpawnStringEffect>();
  ExpectTemplateForEachType<SpawnStringGamePlaying>();
}

// The first group of each match of `pattern` in the game's sources, from the lines that hold `hint`.
std::vector<std::string> NamedInSources(std::string_view hint, const std::string& pattern) {
  const std::regex expression(pattern);
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
    if (file.path().extension() != ".cpp") continue;
    for (const std::string& line : Strings::Split(Files::Read(file).value(), '\n')) {
      // A plain search is much cheaper than the expression, which then runs on few lines.
      if (line.find(hint) == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
        names.push_back((*match)[1]);
    }
  }
  // With no names the caller's loop would check nothing and pass, so a pattern that has stopped
  // matching is a failure itself.
  EXPECT_FALSE(names.empty()) << pattern;
  return names;
}

// At run time an unknown text or picture only leaves a blank.
TEST_F(ShippedLayouts, EveryTextAndPictureThatTheCodeSpellsOutExists) {
  TextTable texts;
  for (const auto table : {TextTable::kCommon, TextTable::kGame}) texts.Load(table, Language::English);
  for (const auto& key : NamedInSources("Localized(", R"re(Localized\("(\w+)")re")) EXPECT_TRUE(texts.Find(key)) << key;

  // The last character may not be an underscore, so a literal such as "fx/ring_", which is only
  // the beginning of a name, is passed over.
  for (const auto& name :
       NamedInSources("/", R"re("((?:ads|board|events|fx|goals|hud|items|lobby|play|shop|tiles|ui)/\w*[^_\W])")re"))
    EXPECT_TRUE(Sprite::Find(name)) << name;
}

}  // namespace
}  // namespace Fizzgrove
