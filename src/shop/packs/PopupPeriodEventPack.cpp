/*
 * Prepares a season's pack for PackPopup and keeps the remaining time on display. Configure
 * collects the boosters from the rows, and Start turns them into rewards before the base adds the
 * coins. Start also fetches the end of the window once, and Update counts down to that fixed time.
 */
#include "shop/packs/PopupPeriodEventPack.h"

#include <algorithm>

#include "analytics/FizzgroveAppEventConsts.h"
#include "data/StoredTime.h"
#include "frame/Utils.h"
#include "frame/texts/LocalizingStringManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void PopupPeriodEventPack::Configure(const Properties& properties) {
  PackPopup::Configure(properties);
  properties.Read("periodEventType", periodEventType);
  properties.Read("priceDollarForLog", funnel.priceDollar);
  properties.Read("discountRate", discountRate);
  for (const Properties& row : properties.Rows()) {
    boosters_.push_back({row.Get<ServerItemIndex>("item"), row.Get<int>("count")});
  }
}

void PopupPeriodEventPack::Start() {
  // Both seasons share one product and one report kind; grant.periodPack carries which of them it
  // was.
  if (periodEventType == PeriodEvent::Christmas || periodEventType == PeriodEvent::Valentine) {
    storeProductType = StoreProductType::PeriodEventSeasonalEventPack;
    funnel.kind = PurchaseTypeOfPopup::PeriodEventSeasonalEventPack;
    coinPurchaseProductType = CoinPurchasedProductType::PeriodEventSeasonalEventPack;
  } else {
    LogUnsupported(EnumName(periodEventType));
  }
  earnedSource = FizzgroveAppEventConsts::EarnedSourceEventPack;
  grant.periodPack = periodEventType;
  for (const auto& [item, count] : boosters_) AddReward(item, count);
  PackPopup::Start();

  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  SetActive(Find("OldPrice"), false);
  if (const auto rate = Find<Text>("DiscountRate")) rate->SetText(Localized("SHOP_PERCENT_OFF", discountRate));
  // Looked up once, so that Update needn't search for it each time. A layout without the text
  // leaves this null, and Update then does nothing.
  TextRemainTime = Find<Text>("Time");
  endDateTime = PeriodEventData::GetPeriodEndDateTime(periodEventType);
}

void PopupPeriodEventPack::Update() {
  // Past the end the seconds turn negative; max keeps them at 0, so -5 is shown as 0.
  if (TextRemainTime) TextRemainTime->SetText(Utils::GetTimeFormat(std::max(StoredTime::SecondsUntil(endDateTime), 0)));
}

void PopupPeriodEventPack::OnEventClose() {
  // The base closes first, so the funnel has its closing report before PeriodEventData is told.
  PackPopup::OnEventClose();
  PeriodEventData::OnEventClosePeriodEventPopup();
}

}  // namespace Fizzgrove
