/*
 * Holds the most recent purchases in memory, oldest first, and moves them and the spending totals
 * to and from four preference keys. Recording changes memory only and leaves PayCount and
 * PayTotalDollar alone, so a purchase lasts beyond this run once SavePurchaseHistory has followed.
 */
#include "shop/PurchaseHistoryManager.h"

namespace Fizzgrove {
namespace {

constexpr const char* kCountKey = "P_Count";
constexpr const char* kTotalKey = "P_Total";
constexpr const char* kDateKey = "P_Date";
constexpr const char* kRecentKey = "purchase_history";

}  // namespace

void PurchaseHistoryData::Describe(JsonFields& field) {
  // The date travels as text. Writing uses the string made here, while reading overwrites it and
  // parses it back, and a date that can't be parsed becomes a default DateTime.
  std::string date = PurchaseDate.Format("yyyy-MM-ddTHH:mm:ss.fffZ");
  field("ProductId", ProductId)("Price", Price)("PurchaseDate", date);
  if (field.IsReading()) PurchaseDate = DateTime::Parse(date).value_or(DateTime());
}

void PurchaseHistoryManager::RecordPurchaseHistory(const std::string& productId, float priceDollar) {
  // Making room first keeps the limit: with five held, the oldest goes and the new one becomes the
  // fifth.
  if (recent_.size() >= MaxPurchaseHistoryCount) recent_.erase(recent_.begin());
  recent_.push_back({productId, priceDollar, Clock::UtcNow()});
  LastPayUnixTimeStamp = static_cast<int>(Clock::UtcNow().UnixSeconds());
}

void PurchaseHistoryManager::SavePurchaseHistory() {
  PrefSpace& prefs = Prefs::Plain();
  prefs.SetInt(kCountKey, PayCount);
  prefs.SetFloat(kTotalKey, PayTotalDollar);
  prefs.SetInt(kDateKey, LastPayUnixTimeStamp);
  prefs.SetString(kRecentKey, Json::Write(recent_));
}

void PurchaseHistoryManager::LoadPurchaseHistory() {
  const PrefSpace& prefs = Prefs::Plain();
  PayCount = prefs.GetInt(kCountKey);
  PayTotalDollar = prefs.GetFloat(kTotalKey);
  LastPayUnixTimeStamp = prefs.GetInt(kDateKey);
  const std::string text = prefs.GetString(kRecentKey);
  // Nothing stored counts as an empty list. Unreadable text leaves recent_ as it was, with the
  // totals above already loaded.
  if (const auto recent = Json::Parse<std::vector<PurchaseHistoryData>>(text.empty() ? "[]" : text)) {
    recent_ = *recent;
  } else {
    Log::Error("The stored purchase history is unreadable");
  }
}

float PurchaseHistoryManager::GetAveragePriceForRecentPurchased5Products() const {
  float sum = 0;
  for (const PurchaseHistoryData& purchase : recent_) sum += purchase.Price;
  // Divides by the number held, not by five: prices of 2 and 4 average 3.
  return recent_.empty() ? 0 : sum / static_cast<float>(recent_.size());
}

PurchaseHistoryData PurchaseHistoryManager::GetLastPurchaseHistoryData() const {
  return recent_.empty() ? PurchaseHistoryData() : recent_.back();
}

}  // namespace Fizzgrove
