#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A marker without logic of its own, for templates that belong to a 2x2 combination.
class Chip2x2MixEffect : public Behaviour {};

}  // namespace Fizzgrove
