/*
 * Shows rewards as cells with a picture and an amount. Fill pairs cells with rewards by index, and
 * SetUI turns one reward into a sprite and a text. Configure must run on a cell before SetUI,
 * which uses the widgets found there.
 */
#include "events/quests/DailyQuestRewardItemUI.h"

#include "data/ZNTimer.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void DailyQuestRewardItemUI::Fill(const std::vector<Ref<DailyQuestRewardItemUI>>& cells,
                                  const std::vector<DailyQuestServerData_RewardElement>& rewards) {
  // Four cells and two rewards fill cells 0 and 1 and hide 2 and 3; rewards beyond the last cell
  // are not shown.
  for (std::size_t index = 0; index < cells.size(); ++index) {
    SetActive(cells[index], index < rewards.size());
    if (index < rewards.size()) cells[index]->SetUI(rewards[index].rewardType, rewards[index].rewardAmount);
  }
}

// Its widgets are found here because it is often filled while still hidden, and so before it wakes.
void DailyQuestRewardItemUI::Configure(const Properties& properties) {
  properties.Read("couponPlus", _isCouponPlusText);
  _imageRewardItems = Require<Image>("Picture");
  _textRewardValue = Require<Text>("Amount");
}

void DailyQuestRewardItemUI::SetUI(ServerItemIndex item, int amount) {
  _imageRewardItems->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
  const char sign = _isCouponPlusText && item == ServerItemIndex::CouponPoint ? '+' : 'x';
  // Timed items go through the timer's format and get no sign.
  _textRewardValue->SetText(IsTimeItem(item) ? ZNTimer::GetReplaceTime4(amount) : sign + std::to_string(amount));
}

}  // namespace Fizzgrove
