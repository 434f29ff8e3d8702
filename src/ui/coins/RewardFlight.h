#pragma once

#include <string_view>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A point on the screen that follows an object for as long as that exists and is shown.
class FlightAnchor {
 public:
  FlightAnchor() = default;
  explicit FlightAnchor(Ref<SceneObject> object, Vec2 offset = Vec2(0));

  Vec2 ScreenPoint();

 private:
  Ref<SceneObject> object_;
  Vec2 offset_{0};
  Vec2 lastSeen_ = Screen::Size() / 2.0f;
};

// A handful of icons that curve from where a reward appeared to where it is counted. They fly on a layer of their own,
// so the flight ends properly whatever becomes of its two ends.
struct RewardFlight {
  // Templates. There may be no light.
  std::string_view light = {}, icon = {}, burst = {};
  FlightAnchor from = {}, to = {};
  // Where the icons land and where the burst appears, from `to`.
  Vec2 landing{0, 4}, burstAt{0};
  int amount = 0;
  float speed = 1;
  Vec2 lightScale{1};
  // Replaces the picture of the pieces that have a GetItemEffect.
  const Sprite* item = nullptr;
  bool isReward = false;

  // One for every ten, but at least one and at most ten.
  int IconCount() const { return std::clamp(amount / 10, 1, 10); }
};

// Ends as the last icon lands. `layer` must outlast it.
Routine Fly(RewardFlight flight, Ref<SceneObject> layer);

}  // namespace Fizzgrove
