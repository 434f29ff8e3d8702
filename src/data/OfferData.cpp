/*
 * Decides when a special offer may appear and which one it is, and keeps that state as one
 * preference text. Init loads it, IsActiveOffer checks the distance in levels, and SetOffer picks
 * the offer and saves.
 */
#include "data/OfferData.h"

#include <algorithm>

#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

constexpr int kNever = -1;
constexpr int kBought = 1;

}  // namespace

void OfferData::Init() {
  LevelOfferAppear = kNever;
  IsPurchase = kNever;
  LoadOfferData();
}

// A text that does not hold three numbers counts as absent.
void OfferData::LoadOfferData() {
  std::vector<std::string> parts = Strings::Split(Prefs::Plain().GetString(OFFERDATA), '_');
  // Missing parts become empty texts, which makes the indexing below valid for a short or absent
  // record.
  parts.resize(3);
  const auto id = Strings::ToInt(parts[0]), level = Strings::ToInt(parts[1]), purchase = Strings::ToInt(parts[2]);
  const bool isWhole = id && level && purchase;
  PurchaseOfferId = isWhole ? *id : 0;
  LevelOfferAppear = isWhole ? *level : kNever;
  if (isWhole) IsPurchase = *purchase;
}

void OfferData::SaveOfferData() const {
  Prefs::Plain().SetString(OFFERDATA, fmt::format("{}_{}_{}_", PurchaseOfferId, LevelOfferAppear, IsPurchase));
}

bool OfferData::IsActiveOffer(int lv) const {
  if (!ServerDataTable::Instance().SpecialOfferView) return false;
  const int levelsToWait = IsPurchase == kBought ? SUCCESS_LEVEL_TERM : FAIL_LEVEL_TERM;
  // After an offer at level 120, the next is due at 140 if it was bought and at 150 if not.
  return LevelOfferAppear == kNever || lv - LevelOfferAppear >= levelsToWait;
}

void OfferData::SetOffer(int lv) {
  if (IsPurchase == kBought) {
    PurchaseOfferId = NextId();
  } else if (LevelOfferAppear == kNever) {
    // A first offer at level 99 is number 2, and at level 100 number 1. An offer that was not
    // bought keeps its number.
    PurchaseOfferId = lv < CONDITION_OFFER_1_MINLEVEL ? 2 : 1;
  }
  LevelOfferAppear = lv;
  SaveOfferData();
}

int OfferData::NextId() const { return std::min(MAXOFFERINDEX, PurchaseOfferId + 1); }

void OfferData::CheatOffer(int value) {
  PurchaseOfferId = value;
  SaveOfferData();
}

}  // namespace Fizzgrove
