#pragma once

#include <optional>
#include <vector>

#include "play/popups/RewardBoxProbData.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class DailyQuestManager;

// Three closed boxes for the first clear of a hard level. The first opens for free, the others for coins or, for a
// seasoned player who has never paid, for an ad. Attribute: openAll, which adds a report when both are opened at once.
class PopupBonusLevelClearReward : public Popup {
 public:
  static constexpr int PRICE_COIN_FOR_OPEN = 3;
  static constexpr int PRICE_COIN_FOR_OPEN_ALL = 5;

  void OnOpenRewardBox(int index);
  void OnOpenAll();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void OnEventClose() override;
  // A box that is still opening may have been paid for.
  void OnApplicationQuit() override;

 private:
  struct Box {
    Ref<SceneObject> button, opening, highlight, price;
    bool closed = true;
    std::optional<RewardBoxProbData> owed = {};  // Drawn, but not granted yet.
  };

  // Opens the coin shop and answers false when the player has too few.
  static bool Pay(int price);
  void OpenRewardBox(int index, bool openByCoin);
  Routine openAnimationBox(int listIndex, int previousCoin, bool openByCoin, bool isLast);
  void Report(const RewardBoxProbData& prize, int previousCoin, bool openByCoin, bool allOpen) const;
  void ShowPrize(const Box& box, const RewardBoxProbData& prize);
  static void Grant(Box& box);
  void OfferTheRest();

  Inject<DailyQuestManager> _dailyQuestManager;
  std::vector<Box> boxes_;
  Ref<SceneObject> buttonOpenAll, ObjCloseButton;
  int remainRewardBoxCount = 3;
  bool openAll = false;
  bool IsPriceTypeAD = false;
  bool isAnimate = false;
};

}  // namespace Fizzgrove
