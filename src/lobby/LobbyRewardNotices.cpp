// The gifts that customer service leaves for the player on the server.

#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/popups/PopupRewardItems.h"
#include "net/NetRequests.h"
#include "net/Packets.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void SceneLobby::WaitNetworkUserCSReward(const ResPacketUserCSReward* res) {
  if (!res || res->m_USER_NOTICE.IsError()) return;
  std::vector<int> listed;
  for (const PackageDataUserCSRewardData& notice : res->m_USER_NOTICE.user_notice) listed.push_back(notice.nid);
  PlayerDataManager::Instance().KeepNoticesListed(std::move(listed));
  if (res->m_USER_NOTICE.user_notice.empty()) return;
  // The new list holds whatever of the last one is still unread.
  rewardNotices_.Stop();
  rewardNotices_ = StartRoutine(WaitRecvUserCSRewardItems(std::make_shared<ResPacketUserCSReward>(*res)));
}

// A notice that was granted before is listed again because its read notice did not arrive: it is told again, and
// nothing more, so that no list gives a gift twice.
Routine SceneLobby::WaitRecvUserCSRewardItems(std::shared_ptr<const ResPacketUserCSReward> res) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (const PackageDataUserCSRewardData& notice : res->m_USER_NOTICE.user_notice) {
    if (player.IsNoticeGranted(notice.nid)) {
      NetRequestUserCSReward::RequestRewarded(notice.nid);
      continue;
    }
    if (player.noticesGrantedThisRun >= kMostNoticesARun) continue;
    co_await WaitUntil([] {
      return PopupManager::Instance().CurrentPopupType == PopupType::PopupNone &&
             !SceneControlManager::Instance().IsLoadingScene;
    });
    if (const auto popup = PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems)) {
      popup->SetDataUserCSReward(notice.item_idx, notice.item_count, notice.message);
    }
    player.SaveNoticeGranted(notice.nid);
    player.RewardServerItem(notice.item_idx, notice.item_count, ItemEarnedBy::CS_Reward);
    NetRequestUserCSReward::RequestRewarded(notice.nid);
  }
}

}  // namespace Fizzgrove
