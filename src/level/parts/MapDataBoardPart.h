#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "level/BoardPosition.h"

namespace engine {
class SceneObject;
}

namespace Fizzgrove {

// What moving and rotating board parts share: a crush on one of their cells arms them, and they act when the turn ends.
struct MapDataBoardPart {
  virtual ~MapDataBoardPart() = default;

  bool isTrigger = false;
  std::vector<engine::Ref<engine::SceneObject>> listEffects;  // The pieces of its outline while it is in play.

  // The cells that the part covers now.
  virtual BoardArea Area() const = 0;
  virtual std::string GetJsonFormat() const = 0;

  virtual void InitForGamePlay();
  void TurnStartGamePlay() { isTrigger = false; }
  virtual void MoveEndGamePlay() {}
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void CheckTriggerCrushSlot(int slotX, int slotY);

  // Returns the outline pieces to their pool.
  void ClearEffects();
};

}  // namespace Fizzgrove
