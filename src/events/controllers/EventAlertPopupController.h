#pragma once

namespace Fizzgrove {

// Queues the season-event popups that are due: party time's information, and the two slot machines.
class EventAlertPopupController {
 public:
  void Refresh();
};

}  // namespace Fizzgrove
