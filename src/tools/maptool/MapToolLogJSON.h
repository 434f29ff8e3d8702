#pragma once

#include <string>
#include <vector>

#include "net/WireRecord.h"

namespace Fizzgrove {

// Who edited a level, and when.
struct MapToolLogJSON {
  std::string datetime, editor, level, platform;
  WIRE_FIELDS(datetime, editor, level, platform)
};

struct MapToolLogJsonList {
  std::vector<MapToolLogJSON> log;
  WIRE_FIELDS(log)
};

}  // namespace Fizzgrove
