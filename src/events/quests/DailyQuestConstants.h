#pragma once

namespace Fizzgrove {

struct DailyQuestConstants {
  static constexpr int MaxSaveMoveCount = 5;  // The quest points that a player may hold.
  static constexpr int SlotChangeCoolTimeHour = 4;
  static constexpr int SlotChangeGoldPrice = 1;
  static constexpr int BoardFieldNum = 25;
  static constexpr int CategoryCount = 5;
};

}  // namespace Fizzgrove
