#pragma once

#include <string>

#include "ui/Popup.h"

namespace Fizzgrove {

// A popup that takes its frame, title and close button from the manager's shared background when it starts. The keys
// name server texts; the plain texts serve where no key is set. Each field is an attribute; the text "Desc" is
// optional.
class PopupCombination : public Popup {
 public:
  std::string keyTextTitle, keyTextDesc, strTitle, strDesc;
  bool showCloseButton = true;
  bool showBGImage = false;  // Recorded only: the background is always shown.

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;

 protected:
  Ref<Text> TextDesc;

 private:
  void SetUpCloseButton(Ref<Button> button);
};

}  // namespace Fizzgrove
