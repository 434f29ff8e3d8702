#pragma once

namespace Fizzgrove {

// Whose turn it is on a versus level.
enum class VSTurn { Player, CPU };

}  // namespace Fizzgrove
