#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The piggy bank's icon, with the coins that it holds.
class IconPig : public Behaviour {
 public:
  void SetCoin();
  void OnActivePopup();

  void Awake() override { Get<Button>()->onClick.Add({this, &IconPig::OnActivePopup}); }
  void OnEnable() override { SetCoin(); }
};

}  // namespace Fizzgrove
