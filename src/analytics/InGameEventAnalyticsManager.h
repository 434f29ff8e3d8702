#pragma once

#include <optional>

#include "analytics/UserChipMoveEventData.h"
#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

class Chip;

// Measures what each swap achieves and hands one record a move to the analytics facade. The board and the level
// controller call its hooks; between moves they count nothing.
class InGameEventAnalyticsManager : public SingletonBehaviour<InGameEventAnalyticsManager> {
 public:
  void OnBeforeSwapChipEvent(Ref<Chip> pressedChip, Ref<Chip> targetChip);
  void OnChipDestroyedEvent(Ref<Chip> chip);
  void OnSpecialChipCreatedEvent(Ref<Chip> chip);
  void OnObjectivesCollected();
  void OnMatchSolutionEndEvent();

 private:
  Routine KeepMatchWindowOpen();
  void Count(int& byMove, int& byMatch) const;

  std::optional<UserChipMoveEventData> _userChipMoveEventData;
  RoutineHandle _matchWindow;
};

}  // namespace Fizzgrove
