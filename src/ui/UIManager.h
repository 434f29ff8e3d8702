#pragma once

#include <string>
#include <string_view>

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

class DailyQuestAlert;
class MarketVersionChecker;
class UIModalLoading;
struct DailyQuestWrapper;
struct RewardFlight;
enum class DailyQuestType;
enum class ServerItemIndex;

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft };

// The services of the user interface that outlast the scenes: pause and resume, the back key, the loading overlay, the
// input switches, the coin counter with the flights of rewards, and the shared icons.
class UIManager : public SingletonBehaviour<UIManager> {
 public:
  static inline bool HasEnteredFreeCoinShop = false;
  // The coin label keeps the old balance until a flying icon lands.
  static inline bool holdOnUpdateCoin = false;
  // The next resume reloads the game data, however short the absence.
  static inline bool remoteNotificationOpened = false;

  Ref<Camera> CoinCurrencyCamera;
  Ref<SceneObject> CoinButtonTransform;
  Ref<Button> ButtonAddCoin;  // The button that is off while the coin shop opens.
  Ref<MarketVersionChecker> VersionChecker;
  std::shared_ptr<Sprite> spriteBGMaskPortrait;  // The HUD keeps its board mask here between levels.
  Vec2 referenceResolution{720, 1280};
  bool IsInit = false;
  bool IsAppPause = false;
  bool IsModalLoading = false;
  bool IsSoonUpdatedApp = false;
  bool refreshLobby = false;          // A data reload that finds new levels loads the lobby anew.
  bool shakeSelectedBooster = false;  // A booster's icon is shaking as a hint.

  Event<> eventCancelBooster;
  Event<ScreenOrientation> eventOrientation;
  Event<Vec2> eventChangeResolution;

  static std::string StoreURL();
  static bool IsNotchScreen();
  static std::string GetLocalPushDesc(int index);
  static int getSDKInt();

  // The calls do not nest: one HideLoading ends any number of ShowLoading.
  void ShowLoading();
  void HideLoading();

  // The two switches of the pointer's input are independent, except that SetEventSystem(true) turns both on.
  void DisableEventSystem();
  void EnableEventSystem();
  void SetEventSystem(bool isOn);

  void CancelBooster() { eventCancelBooster(); }
  void SetResolution(Vec2 resolution);
  void ShowDailyQuestAlert(const DailyQuestWrapper& data);
  void HideDailyQuestAlert();

  // ---- The coin counter
  void SetCoinCurrencyMenuLayer(bool isPopupOverLayer);
  void HideCoinCurrentMenuLayer();
  // The press of its add button, and the close action of the shop that this opens.
  void OnPopupShopCoin(Ref<Button> addButton);
  void OffPopupShopCoin();
  void StarterPackCloseEventAfterShopCoinButtonPress();

  // ---- Flights. The amount only decides how many icons fly; 0 calls back at once. A flight outlives both of its ends.
  void ShowGetCoinEffect(Ref<SceneObject> startTransform, Vec2 offset, Action<> callBack, int getCoin,
                         bool isToggleEventSystem = true, float speed = 1);
  void ShowGetCouponEffect(Ref<SceneObject> parentTransform, Vec2 offset, Action<> callBack, int getCoin,
                           Ref<SceneObject> endPos);
  void ShowGetLobbyCoinEffect(Ref<SceneObject> startTransform, Vec2 offset, Action<> callBack, int getCoin,
                              Ref<SceneObject> endTransform);
  void ShowGetItemffect(Ref<SceneObject> parentTransform, Vec2 offset, Action<> callBack, int getCoin,
                        Ref<SceneObject> endPos, Vec2 scale, const Sprite* sprite, bool isFull, bool isReward);

  // True while a flight of that family runs.
  bool isWaitingToUpdateForEffect = false;
  bool isWaitingCouponToUpdateForEffect = false;
  bool isWaitingLobbyCoinToUpdateForEffect = false;
  bool isWaitingItemToUpdateForEffect = false;

  // ---- Icons; null where there is none.
  const Sprite* GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const;
  const Sprite* GetServerRewardItemTypeSprite(int chipColour) const;
  const Sprite* GetDailyQuestMissionSprite(DailyQuestType type) const;
  Vec2 GetDailyQuestMissionSize(DailyQuestType type) const;
  const Sprite* GetLockSprite() const { return Sprite::Find("ui/lock"); }
  Font GetLocalizeFont() const { return Font::Default; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Routine StartUp();
  void UpdateStoreVersionCheck();
  static void RegisterLocalNotification();
  void OnPause();
  void OnResume();
  void OnBackKey();
  Routine waitStoreInit();
  Routine RunCoinFlight(RewardFlight flight, bool isToggleEventSystem, Action<> callBack);
  Routine RunFlight(RewardFlight flight, Ref<SceneObject> layer, bool UIManager::*isRunning, Action<> callBack);
  Ref<SceneObject> FlightLayerBetween(Ref<SceneObject> from, Ref<SceneObject> to) const;

  Ref<UIModalLoading> modalLoading;
  Ref<DailyQuestAlert> dailyQuestAlert_;
  Ref<SceneObject> flightLayer_, flightUnderPopupsLayer_;
  Ref<EventSystem> currentEventSystem;  // What DisableEventSystem switched off.
  Ref<EventSystem> coinEventSystem_;    // What the running coin flights switched off.
  int coinEffectNum = 0;
  std::map<int, int> localPushDic;
  DateTime appPauseLastTime = Clock::Now();
  ScreenOrientation CurrentOrientationLandscapeOrPortrait = ScreenOrientation::Unknown;
};

}  // namespace Fizzgrove
