#include "engine/PartsAsWhole.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "engine/core/Strings.h"
#include "engine/system/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Fizzgrove {
namespace {

// A backdrop with a picture, a mark and a count on it; a popup of a dim held still, a turning light, a window with a
// title and a round button, as the game's popups are.
constexpr const char* kSequenceScene = R"(<canvas name='PartsAsWholeCanvas'>
    <image name='Backdrop' sprite='play/backdrop_1' backdrop='true' stretch='0'/>
    <image name='Picture' sprite='ui/fizz' size='150 130' at='-120 300'/>
    <image name='Mark' color='#f00' size='40' at='0 -400'/>
    <text name='Count' text='60' fontSize='40' size='200 60' at='0 -200'/>
    <object name='Popup' stretch='0' active='false'>
      <image name='Dim' color='#22104dc0' stretch='0' stillBelow='true'/>
      <image name='Rays' sprite='ui/rays' size='640' at='0 120' color='#fff8'/>
      <object name='Window' size='520 420'>
        <image sprite='ui/panel' stretch='0'/>
        <text name='Title' text='Leave the level?' fontSize='40' size='460 60' at='0 140'/>
        <image name='Close' sprite='ui/round_pink' size='70' at='230 180'/>
      </object>
    </object></canvas>)";

// Window events that the device may follow with other pixels than those drawn, and some that lose none.
constexpr int kEvents[] = {SDL_WINDOWEVENT_EXPOSED,         SDL_WINDOWEVENT_SHOWN,      SDL_WINDOWEVENT_RESTORED,
                           SDL_WINDOWEVENT_DISPLAY_CHANGED, SDL_WINDOWEVENT_MOVED,      SDL_WINDOWEVENT_FOCUS_GAINED,
                           SDL_WINDOWEVENT_ENTER,           SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_TAKE_FOCUS};
constexpr const char* kTitles[] = {"Leave the level?", "Play on", "Keep going!"};
constexpr int kOpeningFrames = 12;

enum Mover : unsigned { kMark = 1, kCount = 2, kPicture = 4, kRays = 8, kWindow = 16, kTitle = 32 };

std::uint64_t HashOf(const Bitmap& picture) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * 4);
  return std::hash<std::string_view>{}(bytes) ^ (static_cast<std::uint64_t>(picture.width) << 48) ^
         static_cast<std::uint64_t>(picture.height) << 32;
}

}  // namespace

PartsAsWhole::PartsAsWhole(Driver& game, std::function<Bitmap()> shown, bool grows, std::vector<std::string> plain)
    : game_(game), shown_(std::move(shown)), grows_(grows), plain_(std::move(plain)) {}

int PartsAsWhole::Factor() {
  const char* factor = std::getenv("FIZZGROVE_ENDURANCE");
  return std::max(Strings::ToInt(factor ? factor : "").value_or(1), 1);
}

std::vector<std::uint64_t> PartsAsWhole::Seeds(int block, int count) {
  if (const char* seed = std::getenv("FIZZGROVE_DRAW_SEED")) {
    const auto one = Strings::ToInt(seed);
    if (one) return {static_cast<std::uint64_t>(*one)};
  }
  std::vector<std::uint64_t> seeds;
  for (int place = 0; place < count; ++place) seeds.push_back(static_cast<std::uint64_t>(block) * 100000 + place + 1);
  return seeds;
}

std::string PartsAsWhole::Setup::Name() const {
  const std::string_view flag = plain ? plain : "";
  return fmt::format("{}_{}{}{}{}_{}", renderer, static_cast<int>(std::lround(scale * 100)),
                     tile > 0 ? fmt::format("_tile{}", tile) : "", flag.empty() ? "" : "_",
                     flag.substr(flag.find('.') + 1), block);
}

void PartsAsWhole::Setup::Apply(Driver::Options& options) const {
  options.settings["screen.scale"] = fmt::format("{}", scale);
  if (tile > 0) options.settings["screen.tile"] = std::to_string(tile);
}

std::vector<std::uint64_t> PartsAsWhole::Setup::Seeds() const {
  return PartsAsWhole::Seeds(block, (sequences > 0 ? sequences : kSequences) * Factor());
}

std::vector<PartsAsWhole::Step> PartsAsWhole::Make(std::uint64_t seed, glm::ivec2 window, bool grows) {
  std::mt19937_64 random(seed);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Odd sizes, from well under the window's to a little over it.
  const auto odd = [&](int side) {
    return std::min(between(side * 3 / 5, side * (grows ? 11 : 10) / 10) | 1, grows ? side * 2 : side);
  };
  std::vector<Step> steps;
  const int count = between(6, 12);
  for (int place = 0; place < count; ++place) {
    Step step{static_cast<Step::Kind>(between(Step::Height, Step::Rest))};
    switch (step.kind) {
      case Step::Height: step.width = window.x, step.height = odd(window.y); break;
      case Step::Width: step.width = odd(window.x), step.height = window.y; break;
      case Step::Both: step.width = odd(window.x), step.height = odd(window.y); break;
      case Step::Back: step.width = window.x, step.height = window.y; break;
      case Step::Event: step.event = kEvents[between(0, std::size(kEvents) - 1)]; break;
      default: break;
    }
    // Most steps are followed by a rest, some long enough for a cover's copy to be kept and the popup to rest over
    // the dim; others by frames in which some things change.
    step.frames = between(0, 3) == 0 ? between(31, 45) : between(1, 14);
    // Drawn one after the other: a compiler may take the operands of one expression in any order, and a seed must
    // make the same sequence with each.
    if (step.kind != Step::Rest) {
      const auto movers = static_cast<unsigned>(between(0, 63));
      step.movers = between(0, 2) == 0 ? 0 : movers;
    }
    steps.push_back(step);
  }
  // Last, a count that changes alone: a small change, which every block can draw in parts. It draws nothing from the
  // seed, so that the steps before it stay those that each seed has always made.
  steps.push_back({.kind = Step::Move, .frames = 8, .movers = kCount});
  return steps;
}

std::string PartsAsWhole::Describe(const std::vector<Step>& steps) {
  static constexpr const char* kNames[] = {"height", "width",  "both", "back", "event", "open",
                                           "close",  "let go", "hold", "bare", "move",  "rest"};
  std::string text;
  for (const Step& step : steps) {
    text += fmt::format("{}{}", text.empty() ? "" : ", ", kNames[step.kind]);
    if (step.width > 0) text += fmt::format(" {}x{}", step.width, step.height);
    if (step.kind == Step::Event) text += fmt::format(" {}", step.event);
    text += fmt::format(" ({} frames, movers {})", step.frames, step.movers);
  }
  return text;
}

void PartsAsWhole::Prepare() {
  if (canvas_) return;
  Layouts::Define(kSequenceScene);
  canvas_ = Instantiate("PartsAsWholeCanvas");
  // Every picture and letter once, so that no page grows in one run and not in the other.
  canvas_->Require("Popup")->SetActive(true);
  canvas_->Find<Text>("Count")->SetText("0123456789");
  for (const char* title : kTitles) {
    canvas_->Find<Text>("Title")->SetText(title);
    game_.Step();
  }
  const Bitmap first = shown_();
  window_ = {first.width, first.height};
}

void PartsAsWhole::Play(const std::vector<Step>& steps, bool whole,
                        const std::function<bool(int, const Bitmap&)>& look) {
  Settings::Set("screen.drawWhole", whole ? "true" : "false");
  for (const std::string& flag : plain_) Settings::Set(flag, whole ? "true" : "false");
  const Ref<SceneObject> popup = canvas_->Require("Popup"), dim = popup->Require("Dim"), rays = popup->Require("Rays"),
                         panel = popup->Require("Window");
  const Ref<SceneObject> mark = canvas_->Require("Mark"), picture = canvas_->Require("Picture"),
                         backdrop = canvas_->Require("Backdrop");
  const Ref<Text> count = canvas_->Find<Text>("Count"), title = canvas_->Find<Text>("Title");
  popup->SetActive(false);
  backdrop->SetActive(true);
  dim->SetOpacity(1);
  panel->SetLocalScale(1);
  rays->SetRotation(0);
  mark->SetPosition({0, -400});
  picture->SetPosition({-120, 300});
  count->SetText("60");
  title->SetText(kTitles[0]);
  game_.ResizeWindow(window_);
  int frame = 0, opening = 0, moved = 0;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Height:
      case Step::Width:
      case Step::Both:
      case Step::Back: game_.ResizeWindow({step.width, step.height}); break;
      case Step::Event: {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(step.event);
        SDL_PushEvent(&event);
        break;
      }
      case Step::Open:
        popup->SetActive(true);
        opening = kOpeningFrames;
        break;
      case Step::Close: popup->SetActive(false); break;
      case Step::LetGo: dim->SetOpacity(0.9f); break;
      case Step::Hold: dim->SetOpacity(1); break;
      case Step::Bare: backdrop->SetActive(!backdrop->ActiveSelf()); break;
      case Step::Move:
      case Step::Rest: break;
    }
    for (int left = step.frames; left > 0; --left) {
      if (opening > 0) {
        // Opens as the game's popups do: the dim fades in while the window grows.
        --opening;
        const float shown = 1 - static_cast<float>(opening) / kOpeningFrames;
        dim->SetOpacity(shown);
        panel->SetLocalScale(0.7f + 0.3f * shown);
      }
      if (step.movers != 0) ++moved;
      const float at = static_cast<float>(moved);
      if (step.movers & kMark) mark->SetPosition({std::fmod(at * 7.3f, 600) - 300, -400 + std::fmod(at * 3.1f, 90)});
      if (step.movers & kCount) count->SetText(std::to_string(moved % 97));
      if (step.movers & kPicture) picture->SetPosition({-120 + std::fmod(at * 2.7f, 200), 300 - std::fmod(at, 40)});
      if (step.movers & kRays) rays->SetRotation(at * 0.7f);
      if (step.movers & kWindow) panel->SetLocalScale(1 + std::fmod(at * 0.013f, 0.1f));
      if (step.movers & kTitle) title->SetText(kTitles[moved % std::size(kTitles)]);
      game_.Step();
      if (!look(frame++, shown_())) return;
    }
  }
}

std::optional<std::string> PartsAsWhole::Check(std::uint64_t seed) {
  Prepare();
  const std::vector<Step> steps = Make(seed, window_, grows_);
  std::vector<std::uint64_t> wholeFrames;
  Play(steps, true, [&](int, const Bitmap& picture) {
    wholeFrames.push_back(HashOf(picture));
    return true;
  });
  std::optional<int> differs;
  Bitmap partly;
  Play(steps, false, [&](int frame, const Bitmap& picture) {
    // A frame that changed nothing leaves the last one's record, which the run drawn whole leaves whole.
    if (!game_.Presenting().LastDrawn().whole) ++framesInParts_;
    if (HashOf(picture) == wholeFrames[frame]) return true;
    differs = frame;
    partly = picture;
    return false;
  });
  Settings::Set("screen.drawWhole", "false");
  for (const std::string& flag : plain_) Settings::Set(flag, "false");
  if (!differs) return std::nullopt;
  Bitmap whole;
  Play(steps, true, [&](int frame, const Bitmap& picture) {
    whole = picture;
    return frame < *differs;
  });
  long pixels = 0;
  int firstRow = -1;
  if (partly.width == whole.width && partly.height == whole.height) {
    for (std::size_t place = 0; place < partly.pixels.size(); ++place) {
      if (partly.pixels[place] == whole.pixels[place]) continue;
      ++pixels;
      if (firstRow < 0) firstRow = static_cast<int>(place / static_cast<std::size_t>(partly.width));
    }
  }
  if (const char* shots = std::getenv("SHOTS")) {
    partly.SavePng(std::filesystem::path(shots) / fmt::format("seed{}_parts.png", seed));
    whole.SavePng(std::filesystem::path(shots) / fmt::format("seed{}_whole.png", seed));
  }
  return fmt::format(
      "FIZZGROVE_DRAW_SEED={} replays it: frame {} of a {} x {} window differs from the frame drawn whole ({} x {}) in "
      "{} "
      "pixels, from row {}; the steps: {}",
      seed, *differs, partly.width, partly.height, whole.width, whole.height, pixels, firstRow, Describe(steps));
}

}  // namespace Fizzgrove
