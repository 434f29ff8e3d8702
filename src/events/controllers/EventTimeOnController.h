#pragma once

namespace Fizzgrove {

// Brings the player's season-event states up to date with the server's windows, and switches each event on or off.
class EventTimeOnController {
 public:
  void Refresh();
};

}  // namespace Fizzgrove
