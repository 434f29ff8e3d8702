#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Asks for a rating. A player who has followed it to the store is never asked again.
class PopupReview : public Popup {
 public:
  static bool HasVisitedStore();
  static void OnClickStore();

  void Awake() override;
};

}  // namespace Fizzgrove
