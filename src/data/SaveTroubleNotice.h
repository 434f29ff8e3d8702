#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Tells the player, once in a run, that their progress is not being kept: a saved record that could not be read at the
// start, or one that cannot be written now. It speaks as soon as the lobby is shown.
class SaveTroubleNotice : public Behaviour {
 public:
  void Awake() override { current_ = this; }
  void OnDestroy() override {
    if (current_ == this) current_ = nullptr;
  }
  void Update() override;

  // Tells the player, at each try, that a purchase did not start since what it grants could not be kept, with the
  // reason and the folder; the lobby's notice has nothing to add after it.
  static void TellPurchaseRefused();

 private:
  static inline SaveTroubleNotice* current_ = nullptr;
  bool toldUnread_ = false, toldUnwritten_ = false;
};

}  // namespace Fizzgrove
