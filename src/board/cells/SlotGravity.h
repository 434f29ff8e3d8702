#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

class Slot;

// Hands the chip that rests in a cell on to the next one, straight or diagonally. No pass settles the whole board: each
// cell does this for itself every frame, and again whenever a chip arrives.
class SlotGravity : public Behaviour {
 public:
  // The same for every cell: set unless teleports feed the whole board. Chips slide only into cells that have it.
  bool shadow = false;
  Ref<Slot> slot;

  // To be called whenever a cell's gravity is switched on or off.
  static void Reshading();
  void Shading();

  // Whether the chip dropped straight on.
  bool GravityReaction();

  void Awake() override;
  void Start() override { Shading(); }
  void Update() override { GravityReaction(); }

 private:
  void Slide();
};

}  // namespace Fizzgrove
