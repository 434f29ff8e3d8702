#pragma once

namespace Fizzgrove {

class Popup;

// Takes away a popup that finds its table rows missing, before it is ever drawn, and runs its close action so that
// whatever waits for it goes on. Call it from the popup's Start.
void SkipPopup(Popup& popup);

}  // namespace Fizzgrove
