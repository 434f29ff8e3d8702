#pragma once

#include <array>

namespace Fizzgrove {

// Which of the three special offers comes next, and how many levels must pass before it does.
class OfferData {
 public:
  static constexpr std::array<std::array<int, 5>, 3> RewardCount = {
      {{100, 1, 1, 1, 1}, {300, 2, 2, 2, 2}, {500, 3, 3, 3, 3}}};
  static constexpr std::array SaleRate = {80, 90, 90};
  static constexpr const char* OFFERDATA = "OfferData";
  static constexpr int MAXOFFERINDEX = 3;
  static constexpr int CONDITION_OFFER_1_MINLEVEL = 100;
  static constexpr int SUCCESS_LEVEL_TERM = 20;
  static constexpr int FAIL_LEVEL_TERM = 30;

  int PurchaseOfferId = 0;   // from 1; 0 is none
  int LevelOfferAppear = 0;  // -1 before the first offer
  int IsPurchase = 0;        // 1 when the last offer was bought; -1 before the first

  void Init();
  void LoadOfferData();
  void SaveOfferData() const;

  bool IsActiveOffer(int lv) const;
  // Picks the offer that appears at that level.
  void SetOffer(int lv);
  int NextId() const;
  void SetBuyOffer(int isBuy) { IsPurchase = isBuy; }
  void CheatOffer(int value);
};

}  // namespace Fizzgrove
