/*
 * Shows the light if there is one, then sends the icons off one by one, each in a routine of its
 * own on the layer, and waits out the last one's flight. Every routine works on its own copy of
 * the flight, so each icon follows the target with its own last seen point.
 */
#include "ui/coins/RewardFlight.h"

#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "ui/UIManager.h"
#include "ui/coins/GetItemEffect.h"

namespace Fizzgrove {
namespace {

constexpr float kLightSeconds = 0.817f;
constexpr float kIconGapSeconds = 0.2f;
constexpr float kFlightSeconds = 1;
constexpr float kBurstSeconds = 0.5f;
// The curve's middle point: x from the target, y from the start.
constexpr Vec2 kBend{-90, -50};

Ref<SceneObject> Place(const RewardFlight& flight, std::string_view piece, Ref<SceneObject> layer, Vec2 screenPoint) {
  const Ref<SceneObject> object = Instantiate(piece, layer);
  SetScreenPosition(object, screenPoint);
  if (const Ref<GetItemEffect> effect = object->Get<GetItemEffect>(); effect && flight.item)
    effect->Init(flight.item, flight.isReward);
  return object;
}

Routine FlyOne(RewardFlight flight, Vec2 screenStart, Ref<SceneObject> layer) {
  const Ref<SceneObject> icon = Place(flight, flight.icon, layer, screenStart);
  SoundSFX::Play(SFXIndex::GetCoinStart);
  // The curve is reckoned from the target, whose screen point is added anew each frame, so an icon
  // still lands on a target that moves.
  const Vec2 start = screenStart - flight.to.ScreenPoint();
  for (float t = 0; t < 1; t += Time::Delta() * flight.speed / kFlightSeconds) {
    const Vec2 onCurve = Utils::Bezier(t, start, {kBend.x, start.y + kBend.y}, flight.landing);
    SetScreenPosition(icon, flight.to.ScreenPoint() + onCurve);
    co_await NextFrame();
  }
  Destroy(icon);
  SoundSFX::Play(SFXIndex::GetCoinEnd);
  Destroy(Place(flight, flight.burst, layer, flight.to.ScreenPoint() + flight.burstAt), kBurstSeconds);
  // The first icon to land already lets UpdateCoin show the new balance.
  UIManager::holdOnUpdateCoin = false;
}

}  // namespace

FlightAnchor::FlightAnchor(Ref<SceneObject> object, Vec2 offset) : object_(object), offset_(offset) {
  if (object_) lastSeen_ = ScreenPositionOf(object_);
}

Vec2 FlightAnchor::ScreenPoint() {
  // A hidden or destroyed object leaves the last point standing; one that was null from the start
  // leaves the middle of the screen.
  if (object_ && object_->ActiveInHierarchy()) lastSeen_ = ScreenPositionOf(object_);
  return lastSeen_ + offset_;
}

Routine Fly(RewardFlight flight, Ref<SceneObject> layer) {
  Ref<SceneObject> light;
  if (!flight.light.empty()) {
    light = Place(flight, flight.light, layer, flight.from.ScreenPoint());
    light->SetLocalScale(flight.lightScale);
    if (const Ref<Animator> animator = light->Get<Animator>()) animator->speed = flight.speed;
    co_await WaitSeconds(kLightSeconds / flight.speed);
  }
  for (int sent = 0; sent < flight.IconCount(); ++sent) {
    StartRoutine(layer, FlyOne(flight, flight.from.ScreenPoint(), layer));
    co_await WaitSeconds(kIconGapSeconds / flight.speed);
  }
  Destroy(light);
  // The loop has already waited one gap after the last icon. With amount 35 and speed 1, three
  // icons leave at 0, 0.2 and 0.4 s, and this ends at about 1.6 s.
  co_await WaitSeconds(kFlightSeconds / flight.speed);
}

}  // namespace Fizzgrove
