#pragma once

#include <string>

#include "ui/Popup.h"

namespace Fizzgrove {

// Lets the player choose between the classic lobby, "a", and the new one, "b".
class PopupNewLobbyMessage : public Popup {
 public:
  static void OnClickReStart(const std::string& lobby);

  void Awake() override;
};

}  // namespace Fizzgrove
