#pragma once

#include <string>

namespace Fizzgrove {

// What one swap achieved. "ByMove" counts everything until the board settles; "ByMatch" only the first two seconds.
struct UserChipMoveEventData {
  std::string SessionId;
  int Chip1X = 0;
  int Chip1Y = 0;
  std::string Chip1Type;
  int Chip1Cornerness = 0;
  int Chip2X = 0;
  int Chip2Y = 0;
  std::string Chip2Type;
  int Chip2Cornerness = 0;
  int ChipsRemovedByMove = 0;
  int ObjectivesRemovedByMove = 0;
  int PowerUpsGeneratedByMove = 0;
  int PowerUpsUsedByMove = 0;
  int ChipsRemovedByMatch = 0;
  int ObjectivesRemovedByMatch = 0;
  int PowerUpsGeneratedByMatch = 0;
  int PowerUpsUsedByMatch = 0;
};

}  // namespace Fizzgrove
