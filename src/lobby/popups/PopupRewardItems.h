#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lobby/popups/RewardItemData.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class DailyQuestManager;

// Shows up to three rewards that its opener has granted. The only grant of its own is the second one, for an ad. The
// opener calls one of the SetData forms in the frame in which it opens.
class PopupRewardItems : public Popup {
 public:
  void SetData(std::span<const RewardItemData> data);
  void SetData(ServerItemIndex item_index, int value, bool enableRewardVideoAD);
  // Also shows how many moves the item brings.
  void SetData(bool isMove, ServerItemIndex item_index, int value, int moveCount, bool enableRewardVideoAD);
  // Only the picture and, for what can be counted, the amount.
  void SetData(ServerItemIndex item_index, int value, int buffTimeSec);
  void SetDataUserCSReward(ServerItemIndex item_index, int value, const std::string& csRewardMessage);

  void OnPressClaim() { OnEventClose(); }
  void OnPressDoubleRewardForWatchAD();

  void Awake() override;
  void Start() override;
  void OnEventClose() override;

 private:
  void SetGrid(int count);
  void SetItem(int cell, RewardItemData reward, std::optional<int> moveCount = {});
  void SetButtons(bool enableRewardVideoAD);
  void ReceiveRewardWatchAD(bool success);

  Inject<DailyQuestManager> _dailyQuestManager;
  Ref<SceneObject> gridRoot, ObjButtonRewardVideoAD, ObjButtonClaim, ObjUserCSRewardPanel;
  std::vector<Ref<SceneObject>> items;
  RewardItemData firstReward_, recvedRewardItemData;
};

}  // namespace Fizzgrove
