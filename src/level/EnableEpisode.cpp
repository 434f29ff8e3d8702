/*
 * Builds one table each for blocks, chips and goals during static initialization, and answers for
 * chips and goals by comparing an episode number with the entry. Most entries are 0, which any
 * episode from 0 up reaches.
 */
#include "level/EnableEpisode.h"

#include "engine/core/Log.h"

namespace Fizzgrove {
namespace {

constexpr int kTreasureEpisode = 45001;

// Steps through the numeric values, both ends included, so a number without a member in that range
// would get an entry too.
template <typename Enum>
std::map<Enum, int> AlwaysEnabled(Enum first, Enum last) {
  std::map<Enum, int> table;
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    table[static_cast<Enum>(value)] = 0;
  }
  return table;
}

std::map<IBlockType, int> BlockEpisodes() {
  using enum IBlockType;
  auto table = AlwaysEnabled(None, NumberChocolate_6);
  // Erased kinds have no entry at all, which differs from an entry of 0.
  for (IBlockType neverPlaced : {DiggingBlock, GreenSlimeChild, DiggingBlank}) table.erase(neverPlaced);
  for (auto& [type, episode] : table) {
    if (IsDigTreasure(type)) episode = kTreasureEpisode;
  }
  return table;
}

template <typename Enum>
bool IsReached(const std::map<Enum, int>& table, const char* tableName, Enum value, int episodeNo) {
  // find leaves the table unchanged; a missing kind is logged and counts as not reached.
  const auto entry = table.find(value);
  if (entry != table.end()) return episodeNo >= entry->second;
  engine::Log::Warning("dictEnableEpisode({}) {} key is null", tableName, ToString(value));
  return false;
}

}  // namespace

const std::map<IBlockType, int> EnableEpisodeBlockType::dictEnableEpisode = BlockEpisodes();

const std::map<ChipType, int> EnableEpisodeChip::dictEnableEpisode =
    AlwaysEnabled(ChipType::None, ChipType::NumberChocolate);

const std::map<CollectBlockType, int> EnableEpisodeCollect::dictEnableEpisode =
    AlwaysEnabled(CollectBlockType::Null, CollectBlockType::NumberChocolate);

bool EnableEpisodeChip::IsEnable(ChipType chipType, int episodeNo) {
  return IsReached(dictEnableEpisode, "ChipType", chipType, episodeNo);
}

bool EnableEpisodeCollect::IsEnable(CollectBlockType collectType, int episodeNo) {
  return IsReached(dictEnableEpisode, "Collect", collectType, episodeNo);
}

}  // namespace Fizzgrove
