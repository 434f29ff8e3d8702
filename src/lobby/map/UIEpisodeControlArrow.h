#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Marks the arrow of an episode's entry.
class UIEpisodeControlArrow : public Behaviour {};

}  // namespace Fizzgrove
