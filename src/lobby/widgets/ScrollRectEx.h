#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A scroll view inside another: drags and turns of the wheel that run across its own direction go to the outer views.
class ScrollRectEx : public ScrollRect {
 public:
  ScrollRectEx() { nested = true; }
};

}  // namespace Fizzgrove
