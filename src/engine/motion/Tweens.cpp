// The kinds of tween.

#include "engine/core/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/TweenState.h"

namespace engine::Tweens {
namespace {

using Vec4 = TweenState::Value;
using Swing = std::function<Vec4(float)>;

// Floats, points and colours all travel as a Vec4 with the spare components at zero, so one
// TweenState can drive each of them.
Vec4 Pack(float value) { return {value, 0, 0, 0}; }
Vec4 Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
Vec4 Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T Unpack(const Vec4& value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return {value.x, value.y};
  } else {
    return {value.x, value.y, value.z, value.w};
  }
}

// A value of an Owner that a tween can drive.
template <class Owner, class T>
struct Channel {
  // Plain function pointers keep a Channel usable as a constexpr constant, which Axis needs for
  // its template argument.
  T (*get)(const Owner&);
  void (*set)(Owner&, T);

  // Launches a tween with its end value only. The start value is read through `get` when the tween
  // first plays or when From is called, so changes made to the target before then are taken into
  // account.
  Tween To(Ref<Owner> target, T to, float seconds, Swing swing = {}) const {
    const auto state = TweenState::Launch(&*target, seconds);
    // Copies the function pointer instead of the Channel's address, because the Channel may be a
    // temporary, such as the one Axis returns.
    state->get = [target, read = get] { return Pack(read(*target)); };
    state->set = [target, write = set](const Vec4& value) { write(*target, Unpack<T>(value)); };
    state->to = Pack(to);
    state->swing = std::move(swing);
    return Tween(state.get());
  }

  // With a relative end of 0, start and end are both the present value, so the swing alone moves
  // it. Linear easing hands the swing its share of the time unchanged.
  Tween About(Ref<Owner> target, float seconds, Swing swing) const {
    return To(target, T(0), seconds, std::move(swing)).SetRelative().SetEase(Ease::Linear);
  }
};

// Wraps a getter and a setter that are member functions in captureless lambdas, which convert to
// the pointers that Channel holds.
template <class Owner, class T, auto kGet, auto kSet>
constexpr Channel<Owner, T> kAccessors{[](const Owner& owner) -> T { return (owner.*kGet)(); },
                                       [](Owner& owner, T value) { (owner.*kSet)(value); }};

using PointChannel = Channel<SceneObject, Vec2>;

constexpr auto kPosition = kAccessors<SceneObject, Vec2, &SceneObject::Position, &SceneObject::SetPosition>;
constexpr auto kLocal = kAccessors<SceneObject, Vec2, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
constexpr auto kAnchored =
    kAccessors<SceneObject, Vec2, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition>;
constexpr auto kSize = kAccessors<SceneObject, Vec2, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta>;
constexpr auto kRotation = kAccessors<SceneObject, float, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;
constexpr auto kOpacity = kAccessors<SceneObject, float, &SceneObject::Opacity, &SceneObject::SetOpacity>;
constexpr auto kAlpha = kAccessors<Renderer, float, &Renderer::Alpha, &Renderer::SetAlpha>;
constexpr auto kColor = kAccessors<Renderer, Color, &Renderer::GetColor, &Renderer::SetColor>;
constexpr PointChannel kScale{[](const SceneObject& object) { return object.LocalScale(); },
                              [](SceneObject& object, Vec2 scale) { object.SetLocalScale(scale); }};

// Drives one coordinate of a point. The whole point is read again on each write, so tweens of the
// x and the y axis can run side by side without undoing each other.
template <const PointChannel& kPoint, int kIndex>
Channel<SceneObject, float> Axis() {
  return {[](const SceneObject& object) { return kPoint.get(object)[kIndex]; },
          [](SceneObject& object, float value) {
            Vec2 point = kPoint.get(object);
            point[kIndex] = value;
            kPoint.set(object, point);
          }};
}

// Eases from rest through ever smaller extremes, evenly spaced in time, back to rest.
Swing Decaying(float seconds, int vibrato, auto extremeAt) {
  // Half a second at 10 swings a second gives 5 - 1 = 4 extremes, weighted 1, 0.75, 0.5 and 0.25.
  // With the rest stops at both ends that makes 6 stops and 5 stretches of 0.1 seconds. Very short
  // tweens still get one extreme.
  const int count = std::max(static_cast<int>(seconds * static_cast<float>(vibrato)) - 1, 1);
  std::vector<Vec4> stops(count + 2, Vec4(0));
  for (int index = 0; index < count; ++index) {
    stops[index + 1] = extremeAt(index) * (1 - static_cast<float>(index) / static_cast<float>(count));
  }
  return [stops](float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    // At t = 1 the place is the last stop itself; the limit keeps index + 1 inside the list, and
    // the fraction of 1 then yields that stop. With 6 stops, t = 0.5 gives place 2.5, between
    // stops 2 and 3.
    const auto index = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    return glm::mix(stops[index], stops[index + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
  };
}

// Even extremes go to the full punch and odd ones to the other side, scaled by elasticity. A punch
// of 10 with elasticity 0.5 and 4 extremes runs through 10, -3.75, 5 and -1.25. Elasticity 0 makes
// the odd stops zero, so it does not cross to the other side.
Swing Punch(Vec4 punch, float seconds, int vibrato, float elasticity) {
  return Decaying(seconds, vibrato, [=](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

// Each extreme turns 120 to 240 degrees from the one before, so neighbours lie on roughly opposite
// sides. Decaying calls the lambda before it returns, which is why it may hold `angle` by
// reference. The stops are thus fixed at creation, and further loops repeat the same path.
Swing Shake(Vec4 strength, float seconds, int vibrato) {
  float angle = Random::Visuals().Range(0.0f, 360.0f);
  return Decaying(seconds, vibrato,
                  [&](int) { return strength * Pack(Direction(angle += Random::Visuals().Range(120.0f, 240.0f))); });
}

Swing Hops(float height, int jumps) {
  return [=](float t) {
    // The phase runs from 0 to 1 within each hop, and the parabola is 0 at both ends and `height`
    // in the middle. With 2 jumps of height 3, t = 0.25 gives phase 0.5 and a lift of 3.
    const float phase = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
    return Vec4(0, 4 * height * phase * (1 - phase), 0, 0);
  };
}

// Gives the scene object that a tween's target belongs to: the object itself, or the one a
// behaviour sits on. Other kinds of target give null.
const SceneObject* ObjectOf(Object& target) {
  if (typeid(target) == typeid(SceneObject)) return static_cast<SceneObject*>(&target);
  const auto* behaviour = dynamic_cast<Behaviour*>(&target);
  return behaviour ? behaviour->object() : nullptr;
}

std::vector<Ref<TweenState>> TweensOf(Ref<Object> target) {
  // ObjectOf returns null for some targets, and a null target would match those.
  if (!target) return {};
  return TweenState::Select(
      [target = target.get()](Object& other) { return target == &other || target == ObjectOf(other); });
}

}  // namespace

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds) { return kPosition.To(target, to, seconds); }
Tween MoveX(Ref<SceneObject> target, float to, float seconds) { return Axis<kPosition, 0>().To(target, to, seconds); }
Tween MoveY(Ref<SceneObject> target, float to, float seconds) { return Axis<kPosition, 1>().To(target, to, seconds); }
Tween LocalMove(Ref<SceneObject> target, Vec2 to, float seconds) { return kLocal.To(target, to, seconds); }
Tween LocalMoveX(Ref<SceneObject> target, float to, float seconds) { return Axis<kLocal, 0>().To(target, to, seconds); }
Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds) { return Axis<kLocal, 1>().To(target, to, seconds); }
Tween AnchoredMove(Ref<SceneObject> target, Vec2 to, float seconds) { return kAnchored.To(target, to, seconds); }
Tween AnchoredMoveX(Ref<SceneObject> target, float to, float seconds) {
  return Axis<kAnchored, 0>().To(target, to, seconds);
}
Tween AnchoredMoveY(Ref<SceneObject> target, float to, float seconds) {
  return Axis<kAnchored, 1>().To(target, to, seconds);
}
Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds) { return kScale.To(target, to, seconds); }
Tween Scale(Ref<SceneObject> target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }
Tween ScaleX(Ref<SceneObject> target, float to, float seconds) { return Axis<kScale, 0>().To(target, to, seconds); }
Tween ScaleY(Ref<SceneObject> target, float to, float seconds) { return Axis<kScale, 1>().To(target, to, seconds); }
Tween SizeDelta(Ref<SceneObject> target, Vec2 to, float seconds) { return kSize.To(target, to, seconds); }
Tween Rotate(Ref<SceneObject> target, float degrees, float seconds) { return kRotation.To(target, degrees, seconds); }
Tween Fade(Ref<SceneObject> target, float to, float seconds) { return kOpacity.To(target, to, seconds); }
Tween Fade(Ref<Renderer> target, float to, float seconds) { return kAlpha.To(target, to, seconds); }
Tween Tint(Ref<Renderer> target, Color to, float seconds) { return kColor.To(target, to, seconds); }

// Replaces `get` before the tween has played, so the turn is chosen from the angle at its start.
// Launch adds to the end of the running list and Select keeps that order, so the last tween found
// is the one just made.
Tween RotateShortest(Ref<SceneObject> target, float degrees, float seconds) {
  const Tween tween = Rotate(target, degrees, seconds);
  // Starts from the turn of the present angle that lies nearest to the end.
  TweensOf(target).back()->get = [=] {
    // From 350 to 10 the remainder of 340 is -20, so the tween starts at -10 and turns 20 degrees
    // forward instead of 340 back.
    return Pack(degrees + std::remainder(target->LocalRotation() - degrees, 360.0f));
  };
  return tween;
}

Tween PunchScale(Ref<SceneObject> target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return kScale.About(target, seconds, Punch(Pack(punch), seconds, vibrato, elasticity));
}

Tween PunchPosition(Ref<SceneObject> target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return kAnchored.About(target, seconds, Punch(Pack(punch), seconds, vibrato, elasticity));
}

Tween PunchRotation(Ref<SceneObject> target, float punch, float seconds, int vibrato, float elasticity) {
  return kRotation.About(target, seconds, Punch(Pack(punch), seconds, vibrato, elasticity));
}

Tween ShakePosition(Ref<SceneObject> target, Vec2 strength, float seconds, int vibrato) {
  return kAnchored.About(target, seconds, Shake(Pack(strength), seconds, vibrato));
}

Tween ShakeScale(Ref<SceneObject> target, Vec2 strength, float seconds, int vibrato) {
  return kScale.About(target, seconds, Shake(Pack(strength), seconds, vibrato));
}

// A single axis has no direction to vary, so this is a punch with the default elasticity of 1: it
// swings to both sides, without chance.
Tween ShakeRotation(Ref<SceneObject> target, float strength, float seconds, int vibrato) {
  return PunchRotation(target, strength, seconds, vibrato);
}

// The hops are added to the y of a straight path. Since the swing is given the eased progress,
// another ease would space the hops unevenly too. Show leaves the swing out at both ends, so the
// tween lands exactly on `to`.
Tween Jump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds) {
  return kPosition.To(target, to, seconds, Hops(height, jumps)).SetEase(Ease::Linear);
}

Tween LocalJump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds) {
  return kLocal.To(target, to, seconds, Hops(height, jumps)).SetEase(Ease::Linear);
}

Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
  const auto state = TweenState::Launch(owner, seconds);
  // The start value goes in through `get`, because Capture fills `from` with what it returns; that
  // also lets SetRelative work here.
  state->get = [from] { return Pack(from); };
  state->set = [apply = std::move(apply)](const Vec4& value) { apply(value.x); };
  state->to = Pack(to);
  return Tween(state.get());
}

// Linear replaces the default OutQuad, which would bend the time line of the parts. The duration
// starts at 0 and grows with what is added, so fill the sequence before the next StepAll: an empty
// one ends on its first step.
Tween Sequence(Ref<Object> owner) { return Tween(TweenState::Launch(owner, 0).get()).SetEase(Ease::Linear); }

// Killing the returned tween cancels the call, unless `complete` is given, which makes the call at
// once. With zero or negative seconds it comes at the next step.
Tween DelayedCall(Ref<Object> owner, float seconds, Action<> action) {
  return Sequence(owner).AppendInterval(seconds).OnComplete(std::move(action));
}

void Kill(Ref<Object> target, bool complete) {
  // Select has built a list of its own, so callbacks run by Complete may launch or end tweens
  // during this walk. A sequence found through one of its parts is killed whole.
  for (const auto state : TweensOf(target)) Tween(state).Kill(complete);
}

void KillSubtree(Ref<SceneObject> root) {
  const auto isInside = [root](Object& target) {
    const SceneObject* object = ObjectOf(target);
    return object && object->IsInside(*root);
  };
  for (const auto state : TweenState::Select(isInside)) Tween(state).Kill();
}

void KillAll() {
  // Matches whatever target is still there. A tween whose target is gone is not selected, but
  // Advance kills it at its next step.
  for (const auto state : TweenState::Select([](Object&) { return true; })) Tween(state).Kill();
}

bool IsTweening(Ref<Object> target) {
  // A tween still waiting out its delay counts as playing; a paused or finished one does not.
  return std::ranges::any_of(TweensOf(target), [](auto state) { return state->IsPlaying(); });
}

}  // namespace engine::Tweens
