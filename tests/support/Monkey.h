#pragma once

#include "support/Driver.h"

namespace Fizzgrove {

// Uses the game at random: taps, drags, the back key, absences, jumps of the clock, and a network that comes and goes.
// It plays a sensible move now and then, so that levels also get won.
class Monkey {
 public:
  explicit Monkey(Driver& game) : game_(game) {}

  // Does one thing, and lets a little time pass.
  void Act();
  void Run(int frames);
  // Leaves whatever is going on, as a player would, until the lobby takes input. Throws when there is no way.
  void ReturnToLobby();
  // Taps the button that leaves an ad, a purchase or a level, if one can be reached.
  bool TapAnExit();

 private:
  void TapWidget();
  void TapAnywhere();
  void DragAnywhere();
  void PlayOnTheBoard();
  void GoAway();
  void SwitchNetwork();
  void PressBack() { game_.Back(); }

  Driver& game_;
};

}  // namespace Fizzgrove
