#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Renderer;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a running tween or sequence; every call on one that has ended is harmless. A tween takes its start value
// when it first plays, eases with OutQuad unless told otherwise, ends exactly on its end value, and dies with its
// target. Awaiting it waits for its end.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenState> state) : state_(state) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` is the number of passes in all.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled(bool unscaled = true) const;
  // The given value is an offset from the start value.
  Tween SetRelative() const;
  // Jumps to the given value at once, and plays back to the present one.
  Tween From() const;
  // Off: it stays after its end, for Restart.
  Tween SetAutoKill(bool autoKill) const;
  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  Tween OnStepComplete(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  // For sequences. The tween given becomes part of this one.
  Tween Append(Tween tween) const;
  Tween Join(Tween tween) const;  // Beside the one appended last.
  Tween Insert(float atSeconds, Tween tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action<> action) const;
  Tween InsertCallback(float atSeconds, Action<> action) const;

  // With `complete`, it jumps to its end and calls OnComplete first.
  void Kill(bool complete = false) const;
  Tween Pause() const;
  Tween Play() const;
  void Restart() const;
  bool IsActive() const { return static_cast<bool>(state_); }
  bool IsPlaying() const;

  Wait operator co_await() const {
    return WaitWhile([tween = *this] { return tween.IsPlaying(); });
  }

 private:
  Ref<TweenState> state_;
};

namespace Tweens {

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds);
Tween MoveX(Ref<SceneObject> target, float to, float seconds);
Tween MoveY(Ref<SceneObject> target, float to, float seconds);
Tween LocalMove(Ref<SceneObject> target, Vec2 to, float seconds);
Tween LocalMoveX(Ref<SceneObject> target, float to, float seconds);
Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds);
Tween AnchoredMove(Ref<SceneObject> target, Vec2 to, float seconds);
Tween AnchoredMoveX(Ref<SceneObject> target, float to, float seconds);
Tween AnchoredMoveY(Ref<SceneObject> target, float to, float seconds);
Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds);
Tween Scale(Ref<SceneObject> target, float to, float seconds);
Tween ScaleX(Ref<SceneObject> target, float to, float seconds);
Tween ScaleY(Ref<SceneObject> target, float to, float seconds);
Tween SizeDelta(Ref<SceneObject> target, Vec2 to, float seconds);
// The local rotation runs to `degrees` as a plain number, so it can pass 360.
Tween Rotate(Ref<SceneObject> target, float degrees, float seconds);
Tween RotateShortest(Ref<SceneObject> target, float degrees, float seconds);
// The opacity of the object with all below it.
Tween Fade(Ref<SceneObject> target, float to, float seconds);
// The alpha or the colour of one renderer.
Tween Fade(Ref<Renderer> target, float to, float seconds);
Tween Tint(Ref<Renderer> target, Color to, float seconds);

// These swing about the present value and come to rest on it. `vibrato` is swings a second; `elasticity` how far they
// swing back past it.
Tween PunchScale(Ref<SceneObject> target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<SceneObject> target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<SceneObject> target, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeScale(Ref<SceneObject> target, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<SceneObject> target, float strength, float seconds, int vibrato = 10);

// Hops `jumps` times, `height` high, on the way. Linear unless told otherwise.
Tween Jump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds);

// Any number.
Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply);
// An empty sequence, linear, that dies with `owner`.
Tween Sequence(Ref<Object> owner);
Tween DelayedCall(Ref<Object> owner, float seconds, Action<> action);

// The tweens of the target (for a scene object, those of its behaviours too), and the sequences that hold one.
void Kill(Ref<Object> target, bool complete = false);
void KillSubtree(Ref<SceneObject> root);
void KillAll();
bool IsTweening(Ref<Object> target);

}  // namespace Tweens
}  // namespace engine
