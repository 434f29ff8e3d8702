#pragma once

#include <optional>
#include <string>
#include <vector>
#include "net/TableRows.h"

namespace Fizzgrove {

// The row of the block-collect step that the player is on; nothing when the table lacks it.
std::optional<PacketDataSpecCollect> CurrentCollectStep();

// What the blocks gathered in one level came to. Bank settles and stores all of it at once, so that nothing is lost or
// counted twice when the animation that shows it is cut short.
struct CollectHarvest {
  // The filling of one step. `to` may lie beyond its goal.
  struct Stage {
    PacketDataSpecCollect step;
    int from = 0, to = 0;
  };

  int gathered = 0;
  std::vector<Stage> stages;
  bool completedStep = false;
  int couponPoints = 0;  // Earned by the steps completed.
  int couponPointsBefore = 0;

  // Nothing when there are no blocks, or no open window to count them in.
  static std::optional<CollectHarvest> Bank();
  // A full coupon bar takes no more points.
  bool WasCouponBarFull() const;

 private:
  void FillSteps(PacketDataSpecCollect step);
  void PayCouponPoints();
};

}  // namespace Fizzgrove
