#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "frame/Prelude.h"

namespace engine {
class Presenter;
}  // namespace engine

namespace Fizzgrove {

// A verb could not be carried out, or the frame loop caught an error.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the real game in this process without a window: a fixed step of 1/60 s, as fast as it can, drawing only when
// asked. The same seed, clock and inputs give the same run. A process can hold only one run.
class Driver {
 public:
  static constexpr float kStep = 1.0f / 60;
  static constexpr float kPatienceSeconds = 60;

  struct Options : Fizzgrove::Options {
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 10, 12};
    bool window = false;
    // Starts the engine with the game's behaviours and layouts, but loads no scene.
    bool engineOnly = false;
    // A folder whose game.json and map.json are played in place of the built-in levels.
    std::filesystem::path levelsDir;
  };

  using Arguments = std::vector<std::string>;
  // Adds a verb from any file of this folder: `const Driver::Verb kLobby("lobby", [](Driver&, const Arguments&)
  // {...});` What it returns is printed.
  struct Verb {
    using Handler = std::function<std::string(Driver&, const Arguments&)>;
    Verb(std::string name, Handler handler);
  };

  // May be changed until the first call below.
  Options options;

  // Starts the engine alone, so that preferences can be set before the game reads them.
  void Prepare();
  // Every call that needs the game starts it.
  void Start();
  // Ends the run as closing the window does.
  void Quit();

  // Carries out one line, such as "tap Play", and answers what it prints.
  std::string Run(std::string_view line);

  void Step(int frames = 1);
  void Wait(float seconds);
  // Plays on in the window's own loop, paced by the real clock as the game is, for that long. Needs a window.
  void RunInRealTime(double seconds);
  // Steps until the condition holds; `what` names it in the error.
  void Until(const std::function<bool()>& condition, std::string_view what, float patienceSeconds = kPatienceSeconds);
  void Until(std::string_view what);

  // WHAT is an object's name, a path such as "PopupShopCoin/Close", or a whole text. The topmost visible match counts.
  Ref<SceneObject> FindVisible(std::string_view what);
  bool Sees(std::string_view what) { return static_cast<bool>(FindVisible(what)); }
  std::vector<std::string> VisibleTexts();
  // The widgets that a tap would operate now, from the back to the front.
  std::vector<Ref<SceneObject>> ReachableWidgets();

  // Real pointer and key input, at screen points: a covered or disabled button does nothing.
  void Tap(std::string_view what);
  void Tap(Vec2 point, Key button = Key::Pointer);
  // Waits until WHAT stands still and can be reached by the pointer, then taps it.
  void Press(std::string_view what);
  void Drag(Vec2 from, Vec2 to, int frames = 8);
  void Wheel(Vec2 point, float notches);
  void Type(std::string_view text);
  void PressKey(Key key);
  void Back() { PressKey(Key::Back); }
  // Pauses, moves the clock on, and resumes.
  void Away(double seconds);

  std::string DescribeScreen();
  // Whether a tap on the object's centre would reach it.
  bool CanReach(Ref<SceneObject> object);
  void Shot(const std::filesystem::path& file);
  // What the window shows, margins included; without a window, the screen.
  Bitmap Picture();
  // What the window was last given to show, without drawing anything: each step shows a frame only where it changed.
  // Needs a window.
  Bitmap Shown();
  // Needs a window.
  void ResizeWindow(glm::ivec2 size);
  // What takes the frames to the window, to see how it drew the last one. Needs a window.
  const Presenter& Presenting();

 private:
  static void RequireNoErrors();
  // The scene and the open popups.
  static std::string DescribeFlow();

  bool prepared_ = false, started_ = false, quit_ = false;
};

}  // namespace Fizzgrove
