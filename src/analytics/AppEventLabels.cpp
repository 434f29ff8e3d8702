// The labels under which reports name the game's things.

#include <fmt/format.h>

#include "analytics/AppEventCommonParameters.h"
#include "data/ServerItemIndex.h"
#include "frame/GlobalSetting.h"
#include "frame/scenes/SceneType.h"
#include "play/BoosterType.h"

namespace Fizzgrove {
namespace {

// The values are bare pointers that the map does not own; string literals suit it because they
// live as long as the program.
template <class Key>
using Labels = std::map<Key, const char*>;

// Returns a std::string copy, so the result outlives a table that was built only for the call. A
// key without an entry gives the fallback text.
template <class Key>
std::string LabelOf(Key key, const Labels<Key>& labels, const char* otherwise) {
  const auto found = labels.find(key);
  return found == labels.end() ? otherwise : found->second;
}

// Serves two purposes: the label text for item names, and the test of which items
// GetServerItemRewardType reports by name. A new entry changes both.
const Labels<ServerItemIndex>& ItemLabels() {
  using enum ServerItemIndex;
  // Built on the first call and then reused, so it does not depend on the start-up order of other
  // static objects.
  static const Labels<ServerItemIndex> kLabels = {{None, "Feature : Coin Spin"},
                                                  {Coin, "Coin"},
                                                  {BoosterHammer, "Magic Hammer"},
                                                  {BoosterCandyPack, "Candy Pack"},
                                                  {BoosterHBomb, "Horizontal Bomb"},
                                                  {BoosterVBomb, "Vertical Bomb"},
                                                  {PreBoosterPlusMove, "PreBooster PlusMove"},
                                                  {PreBoosterHBomb, "PreBooster 4x1 Pack"},
                                                  {PreBoosterSimpleBomb, "PreBooster 3x3 Pack"}};
  return kLabels;
}

}  // namespace

std::string AppEventCommonParameters::GetPlatformName() {
  // Keyed by store, not by operating system, so a build for the Amazon store reports "Mobile
  // Amazon" and not "Mobile Android".
  static const Labels<StoreMarket> kLabels = {{StoreMarket::GooglePlay, "Mobile Android"},
                                              {StoreMarket::AppStore, "Mobile iOS"},
                                              {StoreMarket::AmazonStore, "Mobile Amazon"},
                                              {StoreMarket::OneStore, "Mobile OneStore"},
                                              {StoreMarket::Canvas, "Facebook Canvas"}};
  return LabelOf(GlobalSetting::storeMarket, kLabels, "N/A");
}

std::string AppEventCommonParameters::GetCoinNeedForWhatString(CoinCategory category) {
  using enum CoinCategory;
  static const Labels<CoinCategory> kLabels = {{InGameItem, "In-Game Item"},
                                               {Life, "Life"},
                                               {Move, "Move+"},
                                               {DailySpin, "Daily Spin"},
                                               {PlayBonusGame, "Play Bonus Game"},
                                               {EventPopup, "Event Popup"},
                                               {AutomaticPopup, "Automatic Popup"},
                                               {PreBooster, "Pre Booster"},
                                               {DailyBonusLevel, "Daily Bonus Level Game"},
                                               {Halloween_Slot, "Halloween Slot"},
                                               {Halloween_Event, "Halloween Event"},
                                               {SaintPatrick_Slot, "SaintPatrick Slot"},
                                               {SaintPatrick_Event, "SaintPatrick Event"}};
  // A category added to the enum without a label here is reported as "N/A".
  return LabelOf(category, kLabels, "N/A");
}

std::string AppEventCommonParameters::GetCoinCategroyString(CoinCategory category) {
  // Relies on the numeric order of CoinCategory: values up to DailyBonusLevel share the labels
  // above. Of the values past it, only Halloween_Slot has a text, and the rest give "N/A" even
  // where the table above has a label.
  if (category <= CoinCategory::DailyBonusLevel) return GetCoinNeedForWhatString(category);
  return category == CoinCategory::Halloween_Slot ? "H_event" : "N/A";
}

std::string AppEventCommonParameters::GetWhereSceneType(SceneType scene) {
  // The key type is deduced from scene alone, which lets the table be a plain braced list. It is
  // rebuilt on each call.
  return LabelOf(scene, {{SceneType::Lobby, "Lobby"}, {SceneType::Game, "In-game"}}, "Etc");
}

std::string AppEventCommonParameters::GetBoosterName(BoosterType type) {
  using enum BoosterType;
  // These texts are separate from the item labels: CandyPack is "Candy Bomb" here, while
  // BoosterCandyPack is "Candy Pack" there. Reports that use both need to match them up.
  static const Labels<BoosterType> kLabels = {{Hammer, "Magic Hammer"},
                                              {CandyPack, "Candy Bomb"},
                                              {Shuffle, "Sweet Shuffle"},
                                              {HBomb, "H Bomb"},
                                              {VBomb, "V Bomb"},
                                              {PrePlusMove, "Pre Booster : Move+3"},
                                              {PreHBomb, "Pre Booster : 4x1block+2"},
                                              {PreSimpleBomb, "Pre Booster : 3X3block+2"},
                                              {Move5, "Move+5"},
                                              {Move1, "Move+1"}};
  return LabelOf(type, kLabels, "NONE");
}

std::string AppEventCommonParameters::GetServerItemRewardType(ServerItemIndex item, bool forStepSpin) {
  // None has an entry in the table, so the lookup cannot throw. Without forStepSpin, None falls
  // through to the next line and gives its enum name, not the coin spin label.
  if (item == ServerItemIndex::None && forStepSpin) return ItemLabels().at(item);
  return ItemLabels().contains(item) ? ToString(item) : "ETC";
}

std::string AppEventCommonParameters::GerServerItemNameForAppEvent(ServerItemIndex item) {
  // None gives the coin spin label here with no flag needed, and an item outside the table gives
  // "ETC".
  return LabelOf(item, ItemLabels(), "ETC");
}

std::string AppEventCommonParameters::GetServerItemRewardTypeSpecific(ServerItemIndex item, int count,
                                                                      int /*buffTime*/) {
  // 50 coins give "Coin +50", and 3 of an unlisted item give "ETC +3". The buff time does not
  // affect the text.
  return fmt::format("{} +{}", GerServerItemNameForAppEvent(item), count);
}

// Skips the table, so unlisted items are not folded into "ETC".
std::string AppEventCommonParameters::GetServerItemIndexName(ServerItemIndex item) { return ToString(item); }

}  // namespace Fizzgrove
