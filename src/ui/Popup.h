#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/InjectableBehaviour.h"
#include "ui/PopupType.h"

namespace Fizzgrove {

// The base of the record that a popup is opened with.
class IPopupData {
 public:
  virtual ~IPopupData() = default;
};

// A child that pops in with its own timing.
struct TweeningPopupObject {
  Ref<SceneObject> obj;
  float delay = 0.25f;
  float duration = 0.26f;
};

enum class LayoutType {
  None,
  Logout_NoFreeLife_NotFullLife,
  Logout_NoFreeLife_FullLife,
  Logout_FreeLife_NotFullLife,
  Logout_FreeLife_FullLife,
  Login_NoFreeLife_NotFullLife,
  Login_NoFreeLife_FullLife,
  Login_FreeLife_NotFullLife,
  Login_FreeLife_FullLife,
  Max,
};

// Where an object goes in one of a popup's layouts. All zeros leave it as it is.
struct PopupLayout {
  LayoutType type = LayoutType::None;
  Ref<SceneObject> obj;
  Rect posAndScale;
};

// The base of every popup window. It holds the actions that it was opened with, zooms in with its children popping in
// after it, and has the three button handlers, which close the top popup first and then run their action.
//
// Buttons named "Close", "OK" and "Negative" get those handlers, unless Awake gave them one. An override of a hook
// calls the one here. The capitalised fields down to `tweenTimeToOpen` are attributes; docs/layouts.md shows how they
// are set.
class Popup : public InjectableBehaviour {
 public:
  bool DoBackBlur = true;  // Recorded only: the blocker dims and does not blur.
  bool UseClosingByBlocker = true;
  bool DontDestroy = false;              // Closing only hides it.
  bool ShowOpenCloseTweenEffect = true;  // The window itself zooms in.
  // The children pop in in this order.
  std::vector<Ref<SceneObject>> DefaultTweeningButtons;
  std::vector<TweeningPopupObject> tweeningObjects;
  std::vector<Ref<SceneObject>> CloseTweeningButtons;
  std::vector<Ref<SceneObject>> ListTweenObjects;
  float listTweenObjectsDelay = 0;
  float tweenTimeToOpen = 0.4f;

  // Set by PopupManager::Open, after Awake and before Start.
  PopupType m_PopupType = PopupType::PopupNone;
  std::shared_ptr<IPopupData> popupData;
  Action<> eventOK, eventNegative, eventClose;
  bool holdEventOK = false, holdEventNegative = false;  // That button leaves the popup open.
  bool enableBackBlockingClose = false;
  bool EnableOverlapPopup = false;
  bool DisableBackKey = false;

  bool IsCloseEvent = false;  // Closing it raises PopupManager::eventPoupClose.
  DateTime PopupOpenDateTime = Clock::Now();

  // Null unless it was opened with a T.
  template <class T>
  T* DataAs() const {
    return dynamic_cast<T*>(popupData.get());
  }

  virtual void Open(PopupType popupType, Action<> actionEvent, Action<> actionNegativeEvent, Action<> actionCloseEvent,
                    bool holdOK, bool holdNegative);
  virtual void SoundPlayShow();
  virtual void SoundPlayHide() {}
  virtual void OnEventOK();
  virtual void OnEventNegative();
  // Also what the back key and a press on the blocker call.
  virtual void OnEventClose();

  void StartPopupTween();
  void StartTweeningObjects();
  void TweenScaleObject(Ref<SceneObject> obj, float duration, float delay);
  // Whether its window still zooms in or one of its parts still pops in, so that they are not yet where they rest.
  bool IsOpening() const;

  // While held, the buttons at and below `part` take no press, and look as ever. A popup holds the ones that slide into
  // place, so that a press aimed at where one comes to rest cannot land on another on its way past.
  static void HoldPresses(Ref<SceneObject> part, bool held);

  void ChangeLayout(LayoutType type);
  void SetLayout(LayoutType type, Ref<SceneObject> obj, Rect posAndScale);

  void Configure(const Properties& properties) override;
  // A popup animates when it starts; one that is kept does each time it is shown.
  void Start() override;
  void OnEnable() override;

 protected:
  float tweeningMaxDelay = 0;
  float totalListDelay = 0;
  Vec2 orgScale{1};
  std::vector<Ref<SceneObject>> layoutObjects;  // Hidden by each change of layout.
  std::vector<PopupLayout> layouts;

 private:
  std::unordered_map<Ref<SceneObject>, Vec2> dicTweeningBaseScale;
  std::vector<Tween> openingTweens_;
};

}  // namespace Fizzgrove
