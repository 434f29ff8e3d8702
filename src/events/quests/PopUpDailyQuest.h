#pragma once

#include <array>
#include "ui/Popup.h"

namespace Fizzgrove {

class DailyQuestManager;
class IGameEventManager;
class PanelDailyQuest;
struct DailyQuestStateChangeEvent;

// The daily quests' window, with a tab for the board and one for the list. Whoever opens it picks the tab.
class PopUpDailyQuest : public Popup {
 public:
  // Opens one on its list tab.
  static Ref<PopUpDailyQuest> OpenList();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClickTabBoard() { ShowTab(kBoardTab); }
  void OnClicktabList() { ShowTab(kListTab); }
  void RefreshNoti();
  void SetMaxPointToast() { maxPointToast_.Show(tweenTimeToOpen); }
  void SetNewMissionToast() { newMissionToast_.Show(tweenTimeToOpen); }
  void OnClickCloseMaxPointToast() { maxPointToast_.Hide(); }
  void OnClickCloseNewMissionToast() { newMissionToast_.Hide(); }
  // Does nothing while the bear walks.
  void OnClickClose();

 private:
  enum Tab { kBoardTab, kListTab, kTabCount };

  // A note that pops up inside the window and goes by itself.
  struct Toast {
    Ref<SceneObject> object;
    Tween sequence;

    void Show(float seconds);
    void Hide();
  };

  void ShowTab(Tab tab);
  void OnStateChanged(const DailyQuestStateChangeEvent&) { RefreshNoti(); }
  void EndFinishedWaits();

  Inject<DailyQuestManager> _dailyQuestManager;
  Inject<IGameEventManager> _gameEventManager;
  std::array<Ref<SceneObject>, kTabCount> _objectTabBtns;
  std::array<Ref<PanelDailyQuest>, kTabCount> _panelDailyQuests;
  Ref<SceneObject> _objectBoardNoti, _objectListNoti;
  Ref<Text> _textBoardPoint;
  Toast maxPointToast_, newMissionToast_;
  float secondsSinceTick_ = 0;
};

}  // namespace Fizzgrove
