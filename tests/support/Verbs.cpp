// The driver's verbs that need neither a lobby nor a board.

#include "frame/scenes/SceneControlManager.h"
#include "play/GameMain.h"
#include "play/popups/LevelLossPopup.h"
#include "support/Driver.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

using Arguments = Driver::Arguments;

// The map is a static inside the function so that it is built by the first call. Verbs register
// from constructors of static objects, and the order in which separate source files initialise
// theirs is not fixed, so a plain global could still be unbuilt when the first one arrives.
auto& AllVerbs() {
  static std::map<std::string, Driver::Verb::Handler, std::less<>> verbs;
  return verbs;
}

// The index counts from 0 after the verb's name, the message from 1: with only two arguments,
// index 2 gives "Argument 3 must be a number". A missing argument and one that is no number end in
// the same error.
float NumberAt(const Arguments& arguments, std::size_t index) {
  const auto number = index < arguments.size() ? Strings::ToFloat(arguments[index]) : std::nullopt;
  if (!number) throw DriveError(fmt::format("Argument {} must be a number", index + 1));
  return *number;
}

Vec2 PointAt(const Arguments& arguments, std::size_t index) {
  return {NumberAt(arguments, index), NumberAt(arguments, index + 1)};
}

// The line was split into words before, so this joins them again with single spaces. The quotes go
// only when they stand at both ends, and the size check keeps a lone quote from counting as both.
// A backslash followed by n, typed as two characters, becomes a line break.
std::string Phrase(const Arguments& arguments) {
  if (arguments.empty()) throw DriveError("An argument is missing");
  std::string phrase = Strings::Join(arguments, " ");
  const bool quoted = phrase.size() > 1 && phrase.starts_with('"') && phrase.ends_with('"');
  return Strings::Replace(quoted ? phrase.substr(1, phrase.size() - 2) : phrase, "\\n", "\n");
}

// Exactly two numbers make a point, so a label of three numbers is still looked up as text.
bool IsPoint(const Arguments& arguments) {
  return arguments.size() == 2 && Strings::ToFloat(arguments[0]) && Strings::ToFloat(arguments[1]);
}

// A verb that prints nothing.
Driver::Verb Silent(std::string name, void (*act)(Driver&, const Arguments&)) {
  // The empty string tells the caller that there is nothing to print.
  return {std::move(name), [act](Driver& game, const Arguments& arguments) {
            act(game, arguments);
            return std::string();
          }};
}

// A new key without a prefix goes into both spaces, since only the game knows which one it reads.
std::string Pref(Driver& game, const Arguments& arguments) {
  game.Prepare();
  // Taking at most one argument keeps the range valid for an empty list, which Phrase then refuses
  // with its own error.
  std::string key = Phrase({arguments.begin(), arguments.begin() + std::min<std::size_t>(arguments.size(), 1)});
  std::vector<PrefSpace*> spaces{&Prefs::Protected(), &Prefs::Plain()};
  // A prefix picks one space and is cut off up to the first colon, so "plain:a:b" means the key
  // "a:b" in the plain space.
  if (key.starts_with("plain:") || key.starts_with("protected:")) {
    spaces = {key.starts_with("plain:") ? &Prefs::Plain() : &Prefs::Protected()};
    key.erase(0, key.find(':') + 1);
  }
  const auto lacksKey = [&key](const PrefSpace* space) { return !space->Has(key); };
  // Spaces without the key are dropped only if another has it. This keeps the list from ever
  // becoming empty, which the call to front() below relies on. A key found only in the plain space
  // is read and written there alone; one found in both is read from the protected space, which
  // comes first, and written to both.
  if (!std::ranges::all_of(spaces, lacksKey)) std::erase_if(spaces, lacksKey);
  if (arguments.size() == 1) return spaces.front()->GetString(key) + '\n';
  for (PrefSpace* space : spaces) space->SetString(key, Phrase({arguments.begin() + 1, arguments.end()}));
  return {};
}

std::string Where(Driver& game, const Arguments& arguments) {
  game.Until(Phrase(arguments));
  const Vec2 center = ScreenRectOf(game.FindVisible(Phrase(arguments))).Center();
  return fmt::format("{:.0f} {:.0f}", center.x, center.y);
}

void ShowTemplate(Driver& game, const Arguments& arguments) {
  constexpr float kDepth = 12;
  game.Start();
  // Static, so that the stage outlives the call and the next "show" can take it down before it
  // builds its own.
  static Ref<SceneObject> stage;
  Destroy(stage);
  stage = SceneObject::Create("Stage");
  stage->Add<Canvas>()->depth = kDepth;
  const Ref<SceneObject> shown = Instantiate(Phrase(arguments), stage);
  // The popups of a level lost or left read the level in play as they start: without one there is nothing to show.
  if (!GameMain::main && shown->GetInChildren<LevelLossPopup>(true)) {
    // Taken down before the throw and before any Step, so that the refused popup is not left
    // behind for the verbs that follow.
    Destroy(stage);
    throw DriveError(fmt::format("{} is a popup of a level: start one first (level N)", Phrase(arguments)));
  }
  game.Step();
}

// Constructing an element is what makes its verb known: the constructor enters the handler in the
// map, and Run searches the map, not this array.
const std::array kVerbs{
    Silent("wait", [](Driver& game, const Arguments& arguments) { game.Wait(NumberAt(arguments, 0)); }),
    Silent("until", [](Driver& game, const Arguments& arguments) { game.Until(Phrase(arguments)); }),
    Silent("tap",
           [](Driver& game, const Arguments& arguments) {
             // "tap 10 20" goes to a position, "tap Play" to what carries that text.
             IsPoint(arguments) ? game.Tap(PointAt(arguments, 0)) : game.Tap(Phrase(arguments));
           }),
    Silent("press", [](Driver& game, const Arguments& arguments) { game.Press(Phrase(arguments)); }),
    Silent("drag",
           [](Driver& game, const Arguments& arguments) { game.Drag(PointAt(arguments, 0), PointAt(arguments, 2)); }),
    Silent("wheel",
           [](Driver& game, const Arguments& arguments) { game.Wheel(PointAt(arguments, 0), NumberAt(arguments, 2)); }),
    Silent("type", [](Driver& game, const Arguments& arguments) { game.Type(Phrase(arguments)); }),
    Silent("enter", [](Driver& game, const Arguments&) { game.PressKey(Key::Enter); }),
    Silent("console", [](Driver& game, const Arguments&) { game.PressKey(Key::F12); }),
    Silent("back", [](Driver& game, const Arguments&) { game.Back(); }),
    Silent("away", [](Driver& game, const Arguments& arguments) { game.Away(NumberAt(arguments, 0)); }),
    Silent("shot", [](Driver& game, const Arguments& arguments) { game.Shot(Phrase(arguments)); }),
    Silent("resize", [](Driver& game, const Arguments& arguments) { game.ResizeWindow(PointAt(arguments, 0)); }),
    Silent("show", ShowTemplate),
    Driver::Verb("screen", [](Driver& game, const Arguments&) { return game.DescribeScreen(); }),
    Driver::Verb("pref", Pref),
    Driver::Verb("where", Where),
};

}  // namespace

// Assigning through the index means that a verb registered later under the same name replaces the
// earlier one.
Driver::Verb::Verb(std::string name, Handler handler) { AllVerbs()[std::move(name)] = std::move(handler); }

// Blank lines and lines that start with '#' do nothing, so a script can hold comments. Errors
// leave as exceptions, for the caller to report together with the line.
std::string Driver::Run(std::string_view line) {
  Arguments words = Strings::Words(line);
  if (words.empty() || words.front().starts_with('#')) return {};
  const auto verb = AllVerbs().find(words.front());
  if (verb == AllVerbs().end()) throw DriveError("There is no verb " + words.front());
  // The handlers number their arguments from the word after the verb. The iterator points into the
  // map, so it stays valid when the word it was found by is erased.
  words.erase(words.begin());
  return verb->second(*this, words);
}

// Gives an empty text while there is no scene manager. Otherwise it gives two lines, the second of
// them present even when no popup is open.
std::string Driver::DescribeFlow() {
  const auto scenes = Scenes::FindOfType<SceneControlManager>();
  if (!scenes) return {};
  std::vector<std::string> popups;
  for (const auto popup : PopupManager::Instance().OpenPopups()) popups.push_back(popup->object()->name);
  return fmt::format("scene {}\npopups {}\n", EnumName(scenes->CurrentSceneType), fmt::join(popups, " "));
}

}  // namespace Fizzgrove
