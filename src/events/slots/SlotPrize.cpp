/*
 * Draws a weighted prize from the reward rows and picks the reel symbols that announce it. kStrip
 * ties the two together: an item's place in it is the symbol number that the reels use, so its
 * order must match the symbols configured for the reels.
 */
#include "events/slots/SlotPrize.h"

#include <algorithm>
#include "frame/Prelude.h"
#include "frame/util/ProportionValue.h"

namespace Fizzgrove {
namespace {

using enum ServerItemIndex;

struct Symbol {
  ServerItemIndex item;
  std::string_view reportName;
};

// In the order of the strip.
constexpr std::array<Symbol, 9> kStrip = {{{BoosterShuffle, "Shuffle"},
                                           {BoosterVBomb, "VBomb"},
                                           {PreBoosterHBomb, "BoosterHVBomb"},
                                           {BoosterHammer, "Hammer"},
                                           {BoosterCandyPack, "Bomb"},
                                           {Coin, "Coin"},
                                           {BoosterHBomb, "HBomb"},
                                           {PreBoosterPlusMove, "BoosterMove3"},
                                           {PreBoosterSimpleBomb, "BoosterBomb"}}};
// Gives the reels a place to stop for an item missing from kStrip. IsPayable tells such an item
// apart because the entry found there holds a different item.
constexpr int kSymbolOfUnknownItems = 1;
constexpr int kCoinsForTwoSymbols = 10;
constexpr int kCoinsForThreeSymbols = 50;

int GetImageIndex(ServerItemIndex item) {
  const auto found = std::ranges::find(kStrip, item, &Symbol::item);
  return found == kStrip.end() ? kSymbolOfUnknownItems : static_cast<int>(found - kStrip.begin());
}

bool CanBeDrawn(const PacketDataSpecEventReward& row, SlotPrize::Table table) {
  // A weight of zero or less takes a row out of the draw, which also keeps the total in Draw above
  // zero.
  return row.table_type == static_cast<int>(table) && row.prob > 0;
}

}  // namespace

bool SlotPrize::HasTable(const std::vector<PacketDataSpecEventReward>& rows, Table table) {
  return std::ranges::any_of(rows, [table](const auto& row) { return CanBeDrawn(row, table); });
}

std::optional<SlotPrize> SlotPrize::Draw(const std::vector<PacketDataSpecEventReward>& rows, Table table) {
  using Chance = ProportionValue<SlotPrize>;
  std::vector<Chance> chances;
  double total = 0;
  for (const auto& row : rows) {
    if (!CanBeDrawn(row, table)) continue;
    chances.push_back(Chance::Create(row.prob, {ServerItemIndex{row.item_index}, row.item_amount}));
    total += row.prob;
  }
  if (chances.empty()) return std::nullopt;
  // Turns weights into shares of one: 30 and 10 become 0.75 and 0.25.
  for (Chance& chance : chances) chance.Proportion /= total;
  return Chance::ChooseByRandom(chances);
}

bool SlotPrize::IsPayable() const { return kStrip[GetImageIndex(item)].item == item; }

std::string_view SlotPrize::ReportName() const { return IsPayable() ? kStrip[GetImageIndex(item)].reportName : ""; }

std::array<int, SlotPrize::kReelCount> SlotPrize::SetReel() const {
  const int symbol = GetImageIndex(item);
  // Coin is symbol 5, so 50 coins show 5, 5, 5; 25 coins show 5, 5 and a decoy; 5 coins show 5 and
  // two decoys.
  if (item != Coin || amount >= kCoinsForThreeSymbols) return {symbol, symbol, symbol};
  // Holds every symbol but the coin, once each. Taking the first two after a shuffle therefore
  // never shows an extra coin or a matching pair of decoys.
  std::array decoys = {PreBoosterPlusMove, BoosterHammer,   BoosterHBomb,         BoosterVBomb,
                       BoosterCandyPack,   PreBoosterHBomb, PreBoosterSimpleBomb, BoosterShuffle};
  Random::Visuals().Shuffle(decoys);
  if (amount >= kCoinsForTwoSymbols) return {symbol, symbol, GetImageIndex(decoys[0])};
  return {symbol, GetImageIndex(decoys[0]), GetImageIndex(decoys[1])};
}

}  // namespace Fizzgrove
