#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Explains the block-collect event, with its present step and its countdown. Its OK button leads to the next level.
class PopupBlockCollectStart : public Popup {
 public:
  void Start() override;
  void Update() override;
};

}  // namespace Fizzgrove
