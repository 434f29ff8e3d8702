#pragma once

#include <vector>
#include "events/quests/DailyQuestServerData.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// A reward's picture with its amount. Attribute: couponPlus, which writes coupon points as "+5" instead of "x5".
class DailyQuestRewardItemUI : public Behaviour {
 public:
  // Fills the cells in order, and hides those that are left over.
  static void Fill(const std::vector<Ref<DailyQuestRewardItemUI>>& cells,
                   const std::vector<DailyQuestServerData_RewardElement>& rewards);

  static bool IsTimeItem(ServerItemIndex item) { return IsTimedItem(item); }

  void Configure(const Properties& properties) override;

  void SetUI(ServerItemIndex item, int amount);
  void SetItemScale(float scale) { _imageRewardItems->object()->SetLocalScale(scale); }

 private:
  Ref<Image> _imageRewardItems;
  Ref<Text> _textRewardValue;
  bool _isCouponPlusText = false;
};

}  // namespace Fizzgrove
