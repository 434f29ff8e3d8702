#pragma once

#include "play/popups/PopupGameMessage.h"

namespace Fizzgrove {

// The banner that says a level is complete.
class PopupGameMessageClear : public PopupGameMessage {};

}  // namespace Fizzgrove
