/*
 * Collects posted key, pointer, wheel and text events in a queue and turns them into the state
 * that the queries read. BeginFrame applies them in order and stops after one key change, so that
 * no press or release is lost between two frames. The queries therefore give the same answers
 * until the next BeginFrame or Consume.
 */
#include "engine/system/Input.h"

#include <bitset>
#include <deque>
#include <optional>

#include "engine/core/Forever.h"

namespace engine {
namespace {

// One event; the fields that a Post function leaves at their defaults change nothing when it is
// applied.
struct Posted {
  std::optional<Key> key;
  bool down = false;
  std::optional<Vec2> position;
  Vec2 wheel{0};
  std::string text;
};

struct InputState {
  std::bitset<static_cast<std::size_t>(Key::Count)> held, heldBefore;
  Vec2 position{-1}, wheel{0};
  std::string text;
  std::deque<Posted> queue;
};

InputState& State() { return Forever<InputState>(); }

}  // namespace

bool Input::Pressed(Key key) { return Held(key) && !State().heldBefore[static_cast<std::size_t>(key)]; }
bool Input::Held(Key key) { return State().held[static_cast<std::size_t>(key)]; }
bool Input::Released(Key key) { return !Held(key) && State().heldBefore[static_cast<std::size_t>(key)]; }
Vec2 Input::PointerPosition() { return State().position; }
Vec2 Input::Wheel() { return State().wheel; }
const std::string& Input::TypedText() { return State().text; }

void Input::Consume(Key key) {
  InputState& state = State();
  // Making both states equal turns Pressed and Released false for the rest of the frame, while
  // Held keeps its answer.
  state.heldBefore[static_cast<std::size_t>(key)] = state.held[static_cast<std::size_t>(key)];
}

void Input::PostKey(Key key, bool down) { State().queue.push_back({.key = key, .down = down}); }
void Input::PostPointerMove(Vec2 position) { State().queue.push_back({.position = position}); }
void Input::PostWheel(Vec2 notches) { State().queue.push_back({.wheel = notches}); }
void Input::PostText(std::string text) { State().queue.push_back({.text = std::move(text)}); }

void Input::BeginFrame() {
  InputState& state = State();
  state.heldBefore = state.held;
  state.wheel = Vec2(0);
  state.text.clear();
  bool moved = false;
  // The event is popped before the test runs again, so the one that changed a key is not applied
  // twice. A press and release queued together show as Pressed in this frame and Released in the
  // next.
  for (; !state.queue.empty() && state.held == state.heldBefore; state.queue.pop_front()) {
    const Posted& posted = state.queue.front();
    // A swipe that fits into one frame is still seen held at its far end.
    if (moved && posted.key == Key::Pointer && !posted.down) break;
    if (posted.key) state.held[static_cast<std::size_t>(*posted.key)] = posted.down;
    // Compared before the position is overwritten below; a move to the same place does not hold
    // back a release.
    moved |= posted.position && posted.position != state.position;
    state.position = posted.position.value_or(state.position);
    state.wheel += posted.wheel;
    state.text += posted.text;
  }
}

}  // namespace engine
