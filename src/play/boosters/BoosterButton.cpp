/*
 * Reads its type and value from the layout's properties; a press then either raises onMessage with
 * the value or, if a UIServer exists, shows that page.
 */
#include "play/boosters/BoosterButton.h"

#include "ui/widgets/UIServer.h"

namespace Fizzgrove {

void BoosterButton::Configure(const Properties& properties) {
  properties.Read("type", type);
  properties.Read("value", value);
}

void BoosterButton::Awake() { Get<Button>()->onClick.Add({this, &BoosterButton::OnPress}); }

void BoosterButton::OnPress() {
  if (type == BoosterButtonType::Message) {
    onMessage(value);
  } else if (UIServer::main) {
    UIServer::main->ShowPage(value);
  }
}

}  // namespace Fizzgrove
