#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>
#include "data/ServerItemIndex.h"
#include "net/TableRows.h"

namespace Fizzgrove {

// A row of a slot machine's reward table, and what follows from it.
struct SlotPrize {
  enum class Table { Free = 1, Paid = 2 };
  static constexpr int kReelCount = 3;

  ServerItemIndex item = ServerItemIndex::None;
  int amount = 0;

  // Whether there is anything to draw.
  static bool HasTable(const std::vector<PacketDataSpecEventReward>& rows, Table table);
  // By weight. Nothing when the table is empty.
  static std::optional<SlotPrize> Draw(const std::vector<PacketDataSpecEventReward>& rows, Table table);

  // False for an item that the reels have no symbol for; the machine does not pay such a prize.
  bool IsPayable() const;
  // Its name in the report of a paid spin.
  std::string_view ReportName() const;
  // Three of a kind, except that fewer coins show fewer coin symbols, with random others beside them.
  std::array<int, kReelCount> SetReel() const;
};

}  // namespace Fizzgrove
