#pragma once

#include <memory>
#include <vector>

#include "frame/scenes/SceneClass.h"

namespace Fizzgrove {

class BlockCollectGauge;
class DailyQuestManager;
class DynamicScrollRect;
class EventLobbyIconController;
class IPartyTimeManager;
class IStarterPackManager;
class IconPig;
class IconTrophy;
class PopupShopCoin;
class ScrollManager;
class TrophyManager;
class UIEpisodeItemList;
struct ResPacketUserCSReward;

// The root of the scene between levels: the shop, the home panel and the world map under one pager. Each time it is
// shown it builds the map, runs the chain of lobby popups and asks the server for reward notices.
class SceneLobby : public SceneClass {
 public:
  static constexpr int _levelNumPerEpisode = 20;
  static inline bool firstLobby = true;

  // Empty while another scene is the current one.
  static Ref<SceneLobby> Current();

  SceneLobby();
  ~SceneLobby() override;

  Ref<ScrollManager> _scrollManager;
  Ref<PopupShopCoin> _shopPopup;
  Ref<IconPig> _iconPig;
  // The bottom bar; its sorting order is raised while rewards fly to it.
  Ref<SceneObject> _cvsBottom;

  void GameStart();
  void OnClickTrophyGameStart();
  void SetGameStart();
  void OnPressDailySpin();
  void ViewReviw();
  void RefreshIconTrophy();
  void OpenMinTrophyStateStartPopUp();

  Routine OnSceneShowPopUp(bool isFirstLobby, bool isGameFailed);
  bool IsPopupChainRunning() const { return popupChain_.IsRunning(); }

  void LoadLevelBallList();
  void RemoveLevelBall();
  // Opens the level's episode, closes the others and scrolls to it.
  void SetEpisodeElement(int FocusLevelIndex);
  void CompletedQVCrossProtmotion();
  void PlayTrophyAcquireAnimation();
  void LoadLevelBall();

  // The most support notices granted from the game's start on; the rest stay unread on the server for a later start.
  // Each opens a popup that the player closes before the next, and a support case gives one gift, seldom two or three:
  // five gives room for more than that, and keeps the lobby to some ten seconds of popups however many are listed.
  static constexpr int kMostNoticesARun = 5;

  void WaitNetworkUserCSReward(const ResPacketUserCSReward* res);

  void Awake() override;
  void Start() override;
  Routine OnSceneShow() override;
  void OnSceneHideEnd() override;

 private:
  struct ChainPlan;
  static constexpr int cellCnt = 5;

  void SetStartBtnUI(bool trophiesAvailable, int curLv);
  Routine CheckLobbyIconTime();
  int FocusLevel() const;

  ChainPlan PlanPopupChain(bool isFirstLobby) const;
  void ShowLevelOutcome(bool isGemCollectAnimation);
  void ReturnToTrophyMap();
  Routine CoCheckPartyTimePopup();
  Routine CoCheckHalloweenPopup();
  Routine CoCheckSaintPopup();
  Routine OfferPartyTimeAd();
  Routine ShowTrophyOpening();
  Routine CoOpenStartPopUp();

  Routine WaitRecvUserCSRewardItems(std::shared_ptr<const ResPacketUserCSReward> res);

  Inject<IStarterPackManager> _starterPackManager;
  Inject<IPartyTimeManager> _partyTimeManager;
  Inject<TrophyManager> _trophyManager;
  Inject<DailyQuestManager> _dailyQuestManager;
  std::unique_ptr<EventLobbyIconController> _eventLobbyIconController;
  Ref<IconTrophy> _iconTrophy;
  Ref<BlockCollectGauge> collectGauge_;
  RoutineHandle popupChain_, rewardNotices_;
  bool _isTrophyOpeningProcessing = false;

  Ref<ScrollRect> LevelBallScrollRect;
  Ref<SceneObject> BaseEpisodeListItem, QVCPBannerListItem;
  Ref<DynamicScrollRect> scrollView;
  std::vector<Ref<UIEpisodeItemList>> listObj;
  float _episodeItemListYSize = 0;
};

}  // namespace Fizzgrove
