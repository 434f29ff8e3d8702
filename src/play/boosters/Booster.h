#pragma once

#include "frame/Prelude.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

class DailyQuestManager;
class InGameUIBoosterUsingGuide;
enum class CoinCategory;

// A booster's button, on the HUD's bar or on the level start popup. It shows the player's stock, offers more when there
// is none, and does the bookkeeping after a use. The subclasses say what a press does.
class Booster : public Behaviour {
 public:
  using BoosterType = Fizzgrove::BoosterType;

  BoosterType boosterType = BoosterType::NONE;
  int uiIndex = 0;        // Its place on the bar.
  bool onSelect = false;  // Armed, or chosen for the next level.
  Ref<Image> itemImage;
  Ref<SceneObject> CenterPosition;
  Ref<InGameUIBoosterUsingGuide> guide;

  // Finds the button's widgets.
  virtual void Caching();
  // Sets up a button of the HUD, once it lies on the bar.
  virtual void ForceStart();
  virtual void SetLockImage();
  virtual void UseBooster(bool isTutorial = false);
  virtual void CancelBooster();
  virtual void UpdateTextBoosterCount();
  virtual void UpdatTextBoosterCountZero();

  void SetUiIndex(int index) { uiIndex = index; }
  // No booster waits for a level.
  bool IsLocked() const { return false; }
  const Sprite* GetItemSprite() const;
  void SetImage();
  void OrientationChange();
  // Whether it may be armed now. With an empty stock it opens the offer instead.
  bool CheckEnableBooster(bool isTutorial);

  void Update() override;

 protected:
  static bool IsBoardReady();
  // Opens the coin shop for a player who is short of the price.
  static void OfferCoinsFor(CoinCategory purpose);
  int Stock() const;
  // Shows or hides the halo and the guide that go with a booster in use.
  void ShowInUse(bool inUse);
  void CompleteUseBooster();
  void CompleteUseItem();
  Routine EffectSelectFail(Vec2 targetPos);

  Ref<Image> bgImage_;
  Ref<SceneObject> buttonAdObj_;
  Ref<SceneObject> buttonBuy_;
  Ref<SceneObject> buttonNumberObj_;
  Ref<SceneObject> selectEffect_;
  Ref<SceneObject> selectFail_;
  Ref<Text> textBoosterCount_;
  bool isTutorial_ = false;

 private:
  Inject<DailyQuestManager> dailyQuestManager_;
};

}  // namespace Fizzgrove
