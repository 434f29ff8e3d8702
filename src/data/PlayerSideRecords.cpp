// The player's standing in the shop and the events, and the sound switches.

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/slots/SlotMachinePopup.h"
#include "lobby/SceneLobby.h"
#include "net/ServerDataTable.h"
#include "net/WireRecord.h"
#include "shop/IPurchaseHistoryManager.h"
#include "shop/coinshop/PopupShopCoin.h"

namespace Fizzgrove {
namespace {

constexpr const char* KEY_SLOT_LUCY_GAUGE_VALUE = "SlotLuckyGaugeValue";
constexpr const char* KEY_SAINT_SLOT_LUCY_GAUGE_VALUE = "SaintSlotLuckyGaugeValue";
constexpr const char* KEY_OPTION_SOUND_BGM = "SoundBGM";
constexpr const char* KEY_OPTION_SOUND_EFFECT = "SoundEffect";
constexpr const char* kPigKey = "PigCoin";
constexpr const char* kPointsKey = "SalePoint";
constexpr const char* kDiscountKey = "SalePrice";
constexpr const char* kCouponKey = "SaleCoupon";
constexpr const char* kCollectStepKey = "CollectId";
constexpr const char* kCollectCountKey = "CollectCnt";
constexpr const char* kCollectCycleKey = "CollectOrder";
constexpr const char* kGrantedNoticesKey = "GrantedNotices";

int StoredGauge(const char* key) {
  return Bounded("preferences", key, Prefs::Protected().GetInt(key), {0, SlotMachinePopup::MAX_LUCKY_GAUGE});
}

// Cast to int because the step numbers compared with it are signed.
int CollectStepCount() { return static_cast<int>(ServerDataTable::Instance().m_dicTableCurrentCollectData.size()); }

}  // namespace

// Fills the gauges, the piggy bank, the coupon values and the granted notices. The block-collect
// fields are not read here. Their getters fetch them from the preferences on demand.
void PlayerDataManager::LoadCounters() {
  SlotLuckyGaugeValue = StoredGauge(KEY_SLOT_LUCY_GAUGE_VALUE);
  SaintSlotLuckyGaugeValue = StoredGauge(KEY_SAINT_SLOT_LUCY_GAUGE_VALUE);
  _pigCoin = getPigCoin();
  _salePoints = GetShopSalePoint();
  _currentSalePrice = GetSalePrice();
  // A record from before the list has none; one written before the list was kept in order is put in order.
  grantedNotices = Json::Parse<std::vector<int>>(Prefs::Protected().GetString(kGrantedNoticesKey, "[]"))
                       .value_or(std::vector<int>());
  // The list must be in order because IsNoticeGranted searches it by halving. Sorting also has to
  // come before unique, which removes only equal neighbours: [7,3,7] becomes [3,7,7] and then
  // [3,7].
  std::ranges::sort(grantedNotices);
  grantedNotices.erase(std::unique(grantedNotices.begin(), grantedNotices.end()), grantedNotices.end());
}

// Stores whatever the field holds, so change SlotLuckyGaugeValue first. The Saint gauge below
// works the same way.
void PlayerDataManager::SaveSlotGameData() {
  Prefs::Protected().SetInt(KEY_SLOT_LUCY_GAUGE_VALUE, SlotLuckyGaugeValue);
}

void PlayerDataManager::SaveSaintSlotGameData() {
  Prefs::Protected().SetInt(KEY_SAINT_SLOT_LUCY_GAUGE_VALUE, SaintSlotLuckyGaugeValue);
}

// ---- Purchases

bool PlayerDataManager::IsPaidUser() const { return _purchaseHistoryManager->IsPaidUser(); }
// These accessors pass straight through to the purchase history and keep no second copy here that
// could fall out of step with it.
int PlayerDataManager::PayCount() const { return _purchaseHistoryManager->PayCount; }
void PlayerDataManager::SetPayCount(int count) { _purchaseHistoryManager->PayCount = count; }
float PlayerDataManager::PayTotalDollar() const { return _purchaseHistoryManager->PayTotalDollar; }
void PlayerDataManager::SetPayTotalDollar(float dollars) { _purchaseHistoryManager->PayTotalDollar = dollars; }
int PlayerDataManager::LastPayUnixTimeStamp() const { return _purchaseHistoryManager->LastPayUnixTimeStamp; }
void PlayerDataManager::SetLastPayUnixTimeStamp(int seconds) {
  _purchaseHistoryManager->LastPayUnixTimeStamp = seconds;
}
void PlayerDataManager::LoadPayInfo() { _purchaseHistoryManager->LoadPurchaseHistory(); }
void PlayerDataManager::SavePayInfo() { _purchaseHistoryManager->SavePurchaseHistory(); }

void PlayerDataManager::SetBuyBoosterPack(BoosterPackType packType) {
  // The purchase is noted twice, in the values bound for the server and in the local preferences.
  // Buying the same pack again writes the same 1.
  dicSyncToServerEtc[BoughtKeyOf(packType)] = 1;
  Prefs::Plain().SetInt(BoughtKeyOf(packType), 1);
}

// ---- Coupon points

int PlayerDataManager::GetShopSalePoint() const {
  return Bounded("preferences", kPointsKey, Prefs::Plain().GetInt(kPointsKey), kAmountRange);
}
bool PlayerDataManager::GetSaleCoupon() const { return Prefs::Protected().GetBool(kCouponKey); }
void PlayerDataManager::SaveSaleCoupon(bool isOn) { Prefs::Protected().SetBool(kCouponKey, isOn); }
// Until a discount has been stored, the player's coupon is worth kSmallDiscount.
int PlayerDataManager::GetSalePrice() const { return Prefs::Plain().GetInt(kDiscountKey, kSmallDiscount); }
void PlayerDataManager::SaveSalePrice(int price) { Prefs::Plain().SetInt(kDiscountKey, price); }

void PlayerDataManager::SaveShopSalePoint(int point) {
  // The point value is a difference and may be negative, as when a coupon is spent. The total
  // never drops below 0, and it stops at the top of int instead of wrapping round.
  _salePoints = std::max(SaturatingAdd(_salePoints, point), 0);
  Prefs::Plain().SetInt(kPointsKey, _salePoints);
}

// Spends a held coupon. The next one has the other discount.
void PlayerDataManager::ResetSaleCoupon() {
  // Without a coupon neither the discount nor the points change, so the discount alternates only
  // when a coupon is really spent.
  if (!GetSaleCoupon()) return;
  // A discount of 20 is followed by 50 and then by 20 again. Any other stored value also leads to
  // 20.
  _currentSalePrice = _currentSalePrice == kSmallDiscount ? kLargeDiscount : kSmallDiscount;
  SaveSalePrice(_currentSalePrice);
  SaveShopSalePoint(-kPointsPerCoupon);
}

// The coupon is spent first, going by the flag stored earlier, and the flag is then worked out
// from the final total. With 130 points, a held coupon and 80 new points, spending leaves 30, the
// gain makes 110, and a new coupon is held. Without spending, the total is 210 and the coupon
// stays.
void PlayerDataManager::SaveAndUpdateShopSalePoint(int point, bool useCouponIfExists) {
  LastAcquiredSalePoints = point;
  if (useCouponIfExists) ResetSaleCoupon();
  SaveShopSalePoint(point);
  SaveSaleCoupon(_salePoints >= kPointsPerCoupon);
}

void PlayerDataManager::RewardCouponPoints(int count) {
  // Sent before the points are saved, so that _salePoints is still the total before the reward and
  // the sum beside it the total after.
  AppEventManager::Instance().SendAppEvenCouponBlock(count, lastPlayedLevel, _salePoints,
                                                     SaturatingAdd(_salePoints, count), "3. DailyQuest Reward");
  // A reward only adds points. Passing false keeps a held coupon from being spent by it.
  SaveAndUpdateShopSalePoint(count, false);
  // The shop popup shows the points only while it is open in the lobby, so both are checked before
  // it is refreshed.
  if (const auto lobby = SceneLobby::Current(); lobby && lobby->_shopPopup) lobby->_shopPopup->Refresh();
}

// ---- Support notices

bool PlayerDataManager::IsNoticeGranted(int nid) const { return std::ranges::binary_search(grantedNotices, nid); }

void PlayerDataManager::SaveNoticeGranted(int nid) {
  // A nid already in the list changes nothing, so noticesGrantedThisRun counts a notice once and
  // the list holds no duplicates.
  if (IsNoticeGranted(nid)) return;
  // Inserting at this place keeps the list in order without another sort: 5 added to [3,9] gives
  // [3,5,9].
  grantedNotices.insert(std::ranges::upper_bound(grantedNotices, nid), nid);
  ++noticesGrantedThisRun;
  Prefs::Protected().SetString(kGrantedNoticesKey, Json::Write(grantedNotices));
}

// The list is taken by value because it is sorted here. With [3,5,9] granted and [9,4,3] listed,
// [3,9] remains, still in order. An empty list forgets every nid, so call this only with the
// server's complete answer, never after a failed request.
void PlayerDataManager::KeepNoticesListed(std::vector<int> listed) {
  std::ranges::sort(listed);
  // When nothing was dropped the preferences are not written.
  if (std::erase_if(grantedNotices, [&](int nid) { return !std::ranges::binary_search(listed, nid); }) == 0) return;
  Prefs::Protected().SetString(kGrantedNoticesKey, Json::Write(grantedNotices));
}

// ---- The piggy bank

int PlayerDataManager::getPigCoin() const {
  return Bounded("preferences", kPigKey, Prefs::Plain().GetInt(kPigKey), {0, kPigCapacity});
}

void PlayerDataManager::SavePigCoin(int coin) {
  // Coins beyond the capacity are lost: 290 plus 25 gives 300. The saturating sum keeps a huge
  // gain from wrapping to a negative number, which the upper limit alone would let through.
  _pigCoin = std::min(SaturatingAdd(_pigCoin, coin), kPigCapacity);
  Prefs::Plain().SetInt(kPigKey, _pigCoin);
}

// ---- The block-collect event

int PlayerDataManager::GetCollectIdx() {
  _currentCollectId = Prefs::Plain().GetInt(kCollectStepKey, 1);
  // The table may have fewer steps than when the step was stored. Step 6 with a table of 5 becomes
  // 1, and so does any step while the table is empty. Only the field is corrected, not the stored
  // value.
  if (_currentCollectId < 1 || _currentCollectId > CollectStepCount()) _currentCollectId = 1;
  return _currentCollectId;
}

void PlayerDataManager::SaveCollectIdx(int idx) {
  if (_currentCollectId > CollectStepCount()) _currentCollectId = 1;
  Prefs::Plain().SetInt(kCollectStepKey, idx);
}

int PlayerDataManager::GetCollectCnt() { return _currentCollectCnt = Prefs::Plain().GetInt(kCollectCountKey); }

void PlayerDataManager::SaveCollectCnt(int getCnt) {
  // Starts from the stored count, not from the field, so it is right even if the count has not
  // been read in this run.
  _currentCollectCnt = SaturatingAdd(GetCollectCnt(), getCnt);
  Prefs::Plain().SetInt(kCollectCountKey, _currentCollectCnt);
}

int PlayerDataManager::GetCollectOrder() const { return Prefs::Plain().GetInt(kCollectCycleKey); }

void PlayerDataManager::SaveCollectOrder(int idx) {
  const auto& rows = ServerDataTable::Instance().m_dicTableCollectData;
  // The row with the highest key supplies the last cycle. When that is 3, an idx of 4 wraps to 0.
  // With no rows, any idx above 0 becomes 0.
  const int lastCycle = rows.empty() ? 0 : rows.rbegin()->second.event_type;
  Prefs::Plain().SetInt(kCollectCycleKey, idx > lastCycle ? 0 : idx);
}

void PlayerDataManager::InitCollect() {
  // SaveCollectCnt adds, so the count is cleared by adding its own negative: 37 and -37 give 0.
  // The cycle number needs no check below, since SaveCollectOrder wraps it.
  SaveCollectCnt(-GetCollectCnt());
  SaveCollectIdx(1);
  SaveCollectOrder(GetCollectOrder() + 1);
}

// ---- Sound

void PlayerDataManager::LoadSoundSwitches() {
  // A missing setting reads as 1, so music and effects are on for a new player.
  IsOnSoundBGM = Prefs::Plain().GetInt(KEY_OPTION_SOUND_BGM, 1) == 1;
  IsOnSoundEffect = Prefs::Plain().GetInt(KEY_OPTION_SOUND_EFFECT, 1) == 1;
  Audio::SetMusicVolume(IsOnSoundBGM ? 1 : 0);
  if (IsOnSoundEffect) return;
  // Stopping ends effects already sounding, and muting silences those that come later. Music is
  // silenced through its volume instead.
  Audio::StopEffects();
  Audio::MuteEffects(true);
}

// Set the two switches before calling. They are stored and also applied at once, so the player
// hears the change without a restart.
void PlayerDataManager::SaveOptionSound() {
  Prefs::Plain().SetBool(KEY_OPTION_SOUND_BGM, IsOnSoundBGM);
  Prefs::Plain().SetBool(KEY_OPTION_SOUND_EFFECT, IsOnSoundEffect);
  Audio::SetMusicVolume(IsOnSoundBGM ? 1 : 0);
  Audio::MuteEffects(!IsOnSoundEffect);
}

}  // namespace Fizzgrove
