#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/SingletonBehaviour.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class PopupCommon;

// How a popup is opened. The defaults are the usual case: over a dim blocker, a press on which closes it.
//
//   PopupManager::Instance().Open(PopupType::PopupGameQuit, {.actionEvent = {this, &GameMain::Leave}});
struct PopupOptions {
  bool enableBackCloseButton = true;  // A press on the blocker may close it.
  Action<> actionCloseEvent = {};
  Action<> actionEvent = {};
  Action<> actionNegativeEvent = {};
  bool holdEventOK = false;
  bool holdEventNegative = false;
  bool isReserve = false;           // Kept with a waiting request; it changes nothing.
  bool enableOverlapPopup = false;  // The blocker also dims the popups below it.
  bool disableBackKey = false;
  bool enableBlocking = true;
  std::shared_ptr<IPopupData> data = {};
};

// Opens, stacks, queues and closes the popups, and shows the blocker behind them.
class PopupManager : public SingletonBehaviour<PopupManager> {
 public:
  struct WaitingPopupItem {
    PopupType Type;
    PopupOptions Options;
  };
  using EventPopupClosed = Action<PopupType>;

  // Raised for each closed popup whose IsCloseEvent is set.
  Event<PopupType> eventPoupClose;
  bool IsActive = false;
  PopupType CurrentPopupType = PopupType::PopupNone;
  Ref<Popup> CurrentPopup;
  Ref<Camera> PopupCamera;
  Ref<SceneObject> ParentPopupGroup;
  std::string PrefabCombinationBG;
  float blurFadeInTime = 1.5f, blurFadeOutTime = 1.5f;  // Recorded only, like Popup::DoBackBlur.

  // Opens it at once, on top. The kind that is on top already is answered as it is; one without a template is logged
  // and gives nothing.
  Ref<Popup> Open(PopupType type, const PopupOptions& options = {});
  template <class T>
  Ref<T> Open(PopupType type, const PopupOptions& options = {}) {
    return Open(type, options).template As<T>();
  }
  // Opens it once no popup is open. True only when it has to wait; a kind that is on top or waiting already is dropped.
  bool Add(PopupType type, const PopupOptions& options = {});
  // Closes the top popup and runs none of its actions. Closing the last one opens the first that waits.
  void Close();
  // Nothing opens meanwhile; those that wait go on waiting.
  void CloseAllPopup(bool useCloseEvent = false);
  void NextOpen();

  bool IsOpendPopupObject(PopupType type) const;
  bool IsOpenPopupNow() const { return !listOpenedPopupObject.empty(); }
  // Bottom first.
  const std::vector<Ref<Popup>>& OpenPopups() const { return listOpenedPopupObject; }

  void OnPressBlocker();
  void EnableBackCloseEvent() { blockerCloses_ = true; }
  void DisableBackCloseEvent() { blockerCloses_ = false; }
  void OnOffBackBlocker(bool isOn) { SetActive(ObjBackBlocking, isOn); }
  Ref<SceneObject> GetBackBlockingTransform() const { return ObjBackBlocking; }

  // Message boxes. An empty text keeps the template's. Empty when the kind is no PopupCommon.
  Ref<PopupCommon> OpenCommonPopup(PopupType type, std::string_view title, std::string_view message,
                                   const PopupOptions& options = {});
  Ref<PopupCommon> OpenCommonCustomPopup(PopupType type, std::string_view title, std::string_view message,
                                         std::string_view buttonYes, std::string_view buttonNo,
                                         const PopupOptions& options = {});

  // The way to the coin shop, on which a seasonal pack or an event's offer may come first.
  void OpenPopupShopCoin(bool hideCurrencyMenuOnClose);
  // Over a season's spin wheel, opens that season's first pack that is not bought yet.
  bool CheckSeasonPackage();
  // Opens the offer of the first running event that has one.
  bool CheckSeasonEvent();
  void StarterPackCloseEventAfterShopCoinButtonPress(bool hideCurrencyMenuOnClose = true);

  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  bool IsCurrent(PopupType type) const { return CurrentPopup && type == CurrentPopupType; }
  void MakeCurrent(Ref<Popup> popup);
  void CloseTop();
  void BecomeIdle();

  Ref<SceneObject> ObjBackBlocking;
  bool blockerCloses_ = false;
  bool closingAll_ = false;
  std::vector<Ref<Popup>> listOpenedPopupObject;
  std::deque<WaitingPopupItem> waitingPopups;
};

}  // namespace Fizzgrove
