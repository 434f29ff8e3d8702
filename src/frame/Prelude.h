#pragma once

// What every game header starts from: the engine's names, usable without their namespace.

#include "engine/Engine.h"

namespace Fizzgrove {
using namespace engine;
}

namespace Kestrel {
using namespace engine;
}
