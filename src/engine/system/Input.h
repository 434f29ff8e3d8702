#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// clang-format off
enum class Key {
  Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Shift, Control, Alt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Pointer, RightPointer, Count,
};
// clang-format on

// The pointer and the keyboard as they are in this frame. Mouse and touch are one pointer, and Escape is the back key.
// "Held" is true in the frame of the press and false in the frame of the release.
class Input {
 public:
  static bool Pressed(Key key);
  static bool Held(Key key);
  static bool Released(Key key);

  static bool PointerPressed() { return Pressed(Key::Pointer); }
  static bool PointerHeld() { return Held(Key::Pointer); }
  static bool PointerReleased() { return Released(Key::Pointer); }
  static bool BackPressed() { return Pressed(Key::Back); }
  // Screen pixels.
  static Vec2 PointerPosition();
  static Vec2 Wheel();
  static const std::string& TypedText();
  // The press or release of a key that something has answered is seen by nobody else for the rest of the frame.
  static void Consume(Key key);

  // For the window and the test driver. Each change of a button gets a frame of its own, so a quick click is not lost.
  static void PostKey(Key key, bool down);
  static void PostPointerMove(Vec2 position);
  static void PostWheel(Vec2 notches);
  static void PostText(std::string text);
  static void BeginFrame();
};

}  // namespace engine
