/*
 * Steps the engine frame by frame in this process, posts input to it, and answers questions about
 * what is on the screen. Start goes through Prepare, and a flag for each lets it take effect once,
 * so the other calls can simply begin with Start. Input is only posted; it takes a Step for a
 * frame to run with it. Searches go over the visible objects from back to front, and errors that
 * the frame loop caught are thrown as DriveError after each step.
 */
#include "support/Driver.h"

#include <csignal>

#include "app/Assembly.h"
#include "engine/draw/SceneWalk.h"
#include "engine/system/Window.h"
#include "net/LocalDataManager.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

constexpr float kLeastOpacity = 0.05f;

// Null in a run without a window. Prepare makes it and Quit deletes it; being global, it lets Show
// be handed to Runtime::Step as a plain function.
Window* window = nullptr;

// The last name must be the object's own; the others need only appear among its ancestors in that
// order, with any number of objects between. "PopupShopCoin/Close" thus finds a Close nested deep
// inside PopupShopCoin.
bool MatchesPath(const SceneObject& object, std::string_view path) {
  auto names = Strings::Split(path, '/');
  if (object.name != names.back()) return false;
  for (Ref<const SceneObject> above = &object; above && !names.empty(); above = above->Parent()) {
    if (above->name == names.back()) names.pop_back();
  }
  return names.empty();
}

std::string ShownText(const SceneObject& object) {
  const Ref<Text> text = object.Get<Text>();
  return text && text->Enabled() && text->Alpha() >= kLeastOpacity ? text->PlainText() : "";
}

// From the back to the front.
std::vector<SceneObject*> VisibleObjects() {
  std::vector<SceneObject*> visible;
  for (const SceneWalk::Item& item : SceneWalk::Objects()) {
    // Without the sign, a mirrored object with a scale of -1 still counts as visible.
    const Vec2 scale = glm::abs(item.object->WorldScale());
    const Rect area = item.ScreenRect();
    // An object without a size has no overlap with its clip, so its centre decides.
    const bool onScreen = item.clip.Contains(area.Center()) || !item.clip.Intersection(area).Empty();
    if (onScreen && item.tint.a >= kLeastOpacity && std::min(scale.x, scale.y) > 0.01f) visible.push_back(item.object);
  }
  return visible;
}

Vec2 CenterOf(Ref<SceneObject> object) { return ScreenRectOf(object).Center(); }

// As if an earlier run had downloaded them.
void StoreLevels(const std::filesystem::path& folder) {
  for (const std::string table : {"game", "map"}) {
    // A table that is already stored stays, so a restart on the same data folder keeps what it
    // has.
    if (LocalDataManager::ExistLocalTableFile(table)) continue;
    LocalDataManager::SaveFile(false, LocalDataManager::FileNameOf(table),
                               Files::Read(folder / (table + ".json")).value());
  }
}

// As the game's own loop does.
void Show() {
  window->PumpEvents();
  window->ShowFrame();
}

}  // namespace

void Driver::Prepare() {
  if (std::exchange(prepared_, true)) return;
  // Otherwise, writing to a connection that the server has closed would end the whole process
  // instead of failing that write.
  std::signal(SIGPIPE, SIG_IGN);
  Runtime::Config config = options.ToConfig();
  config.seed = options.seed;
  config.simulatedStart = options.now;
  Runtime::Start(config);
  if (options.window) window = new Window("Fizzgrove (driven)");
  RegisterAllBehaviours();
}

void Driver::Start() {
  Prepare();
  if (std::exchange(started_, true) || options.engineOnly) return;
  // The tables must be in place before StartGame.
  if (!options.levelsDir.empty()) StoreLevels(options.levelsDir);
  GameMain::watchesRest = true;
  StartGame(options.scene);
  RequireNoErrors();
}

void Driver::Quit() {
  // The order of the test matters: a Quit before Prepare does not use up the flag, so a later one
  // still shuts the engine down.
  if (!prepared_ || std::exchange(quit_, true)) return;
  Runtime::Shutdown();
  delete std::exchange(window, nullptr);
  RequireNoErrors();
}

void Driver::RequireNoErrors() {
  if (const auto errors = Errors::Take(); !errors.empty()) throw DriveError("The frame loop caught: " + errors.front());
}

void Driver::Step(int frames) {
  Start();
  for (int frame = 0; frame < frames; ++frame) {
    Runtime::Step(kStep, window ? Show : nullptr);
    // Checked after each frame, so that the error surfaces at the frame that raised it.
    RequireNoErrors();
  }
}

// Rounded, since a quotient just under a whole number would lose a frame if cut off: 0.5 s is 30
// frames.
void Driver::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kStep))); }

void Driver::RunInRealTime(double seconds) {
  Start();
  if (!window) throw DriveError("Only a game in a window runs in real time");
  window->Run(seconds);
  RequireNoErrors();
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float patienceSeconds) {
  Start();
  // The condition is tested before the first step, so one that already holds costs no frame, and
  // once more after the last. The patience is game time: 60 s are 3600 steps, however fast they
  // run.
  for (long frames = std::lround(patienceSeconds / kStep); !condition(); --frames) {
    if (frames <= 0) throw DriveError(fmt::format("Waited in vain for {}\n{}", what, DescribeScreen()));
    Step();
  }
}

void Driver::Until(std::string_view what) {
  Until([&] { return Sees(what); }, what);
}

Ref<SceneObject> Driver::FindVisible(std::string_view what) {
  Start();
  const auto visible = VisibleObjects();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name. A text
  // with a slash, such as "3/5", is still found, as texts are compared with all of `what`.
  const std::string_view lastName = what.substr(what.rfind('/') + 1);
  const auto found = std::find_if(visible.rbegin(), visible.rend(), [&](const SceneObject* object) {
    return (object->name == lastName && MatchesPath(*object, what)) || ShownText(*object) == what;
  });
  return found == visible.rend() ? nullptr : *found;
}

std::vector<std::string> Driver::VisibleTexts() {
  Start();
  std::vector<std::string> texts;
  for (const SceneObject* object : VisibleObjects()) {
    if (std::string text = ShownText(*object); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<Ref<SceneObject>> Driver::ReachableWidgets() {
  Start();
  std::vector<Ref<SceneObject>> widgets;
  for (SceneObject* object : VisibleObjects()) {
    if (object->Get<Selectable>() && CanReach(object)) widgets.emplace_back(object);
  }
  return widgets;
}

bool Driver::CanReach(Ref<SceneObject> object) {
  const Ref<SceneObject> hit = EventSystem::Current() ? EventSystem::Raycast(CenterOf(object)) : nullptr;
  // The hit may be a part of the object, such as the label on a button, or something that holds
  // it, as when a tap is aimed at the label itself.
  if (!hit || !(hit->IsInside(*object) || object->IsInside(*hit))) return false;
  const Ref<Selectable> widget = hit->GetInParent<Selectable>();
  return !widget || widget->IsInteractable();
}

void Driver::Tap(std::string_view what) {
  const Ref<SceneObject> object = FindVisible(what);
  if (!object) throw DriveError(fmt::format("{} is not on the screen\n{}", what, DescribeScreen()));
  // Nothing checks here that the object can be reached, so the tap goes to whatever covers it;
  // Press waits for that first.
  Tap(CenterOf(object));
}

void Driver::Tap(Vec2 point, Key button) {
  Input::PostPointerMove(point);
  PressKey(button);
}

void Driver::Press(std::string_view what) {
  constexpr float kMaxDrift = 2, kLeastSide = 12;
  Rect before;
  const auto isReady = [&] {
    const Ref<SceneObject> object = FindVisible(what);
    if (!object) return false;
    // `before` holds the rectangle of the previous check, one frame ago. A button that slides 5
    // points a frame is not ready; one that drifts by 1 is.
    const Rect area = ScreenRectOf(object), last = std::exchange(before, area);
    // A widget still growing from nothing would pass as standing still, so it must be 12 wide,
    // unless its own width is 0.
    const bool grown = object->Size().x == 0 || area.width >= kLeastSide;
    return grown && Distance(area.Min(), last.Min()) < kMaxDrift && Distance(area.Max(), last.Max()) < kMaxDrift &&
           CanReach(object);
  };
  Until(isReady, fmt::format("{} to take a tap", what));
  Tap(what);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Input::PostPointerMove(from);
  Input::PostKey(Key::Pointer, true);
  Step();
  // The press and the release get frames of their own, so 8 frames of movement take 10 steps. From
  // x = 0 to 80, the pointer stops at 10, 20 and so on, and rests on `to` before the release.
  for (int frame = 1; frame <= frames; ++frame) {
    Input::PostPointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Input::PostKey(Key::Pointer, false);
  Step();
}

void Driver::Wheel(Vec2 point, float notches) {
  Input::PostPointerMove(point);
  Input::PostWheel({0, notches});
  Step();
}

void Driver::Type(std::string_view text) {
  Input::PostText(std::string(text));
  Step();
}

void Driver::PressKey(Key key) {
  Input::PostKey(key, true);
  // Without a step between them, press and release would fall into the same frame.
  Step();
  Input::PostKey(key, false);
  Step();
}

void Driver::Away(double seconds) {
  Start();
  Runtime::SetFocused(false);
  Runtime::SetPaused(true);
  // The clock jumps while the game is paused, so no frame runs during the absence; the step at the
  // end is the first to see the new time.
  Clock::Advance(TimeSpan::FromSeconds(seconds));
  Runtime::SetPaused(false);
  Runtime::SetFocused(true);
  Step();
}

std::string Driver::DescribeScreen() {
  std::vector<std::string> texts, buttons;
  for (const auto& text : VisibleTexts()) texts.push_back('"' + Strings::Replace(text, "\n", "\\n") + '"');
  for (SceneObject* object : VisibleObjects()) {
    // Parentheses mark a widget that is visible but covered or disabled.
    if (object->Get<Selectable>()) buttons.push_back(CanReach(object) ? object->name : "(" + object->name + ")");
  }
  return fmt::format("{}texts {}\nbuttons {}\n", DescribeFlow(), fmt::join(texts, " "), fmt::join(buttons, " "));
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!Picture().SavePng(file)) throw DriveError("Cannot write " + file.string());
}

Bitmap Driver::Picture() {
  Start();
  DrawList list;
  if (window) {
    // Drawn anew first, so the picture shows the present state even if no step has run since a
    // change.
    window->Draw();
  } else {
    list.Fill();
  }
  Bitmap picture = window ? window->Capture() : list.Rasterize();
  RequireNoErrors();
  return picture;
}

Bitmap Driver::Shown() {
  Start();
  if (!window) throw DriveError("Only a game in a window shows frames");
  return window->Capture();
}

void Driver::ResizeWindow(glm::ivec2 size) {
  Start();
  if (!window) throw DriveError("Only a game in a window can be resized");
  window->Resize(size);
}

const Presenter& Driver::Presenting() {
  Start();
  if (!window) throw DriveError("Only a game in a window has a presenter");
  return window->Presenting();
}

}  // namespace Fizzgrove
