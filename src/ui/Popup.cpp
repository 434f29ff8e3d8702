/*
 * Keeps the actions that a popup is opened with, wires its buttons to them and plays the opening
 * animation. StartPopupTween zooms the window and works out the delays, StartTweeningObjects
 * staggers the children in four groups, and TweenScaleObject makes the tween of one child. They
 * share the map of resting scales, which outlasts a showing, and the list of tweens that IsOpening
 * asks.
 */
#include "ui/Popup.h"

#include "frame/SoundSFX.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.1f;
// Added to the children's delays when the window zooms too. With the default zoom of 0.4 seconds,
// a child without a delay starts when half of that time has passed.
constexpr float kWindowLeadSeconds = 0.2f;

bool IsShown(Ref<SceneObject> child) { return child && child->ActiveSelf(); }

// "Name", "Name:delay" or "Name:delay:duration".
TweeningPopupObject ParseStaged(const Behaviour& popup, const Properties& properties, std::string_view entry) {
  const std::vector<std::string> parts = Strings::Split(entry, ':');
  TweeningPopupObject staged{popup.Find(parts.front())};
  // A part that is left out keeps the default of the struct: "Star" gets 0.25 and 0.26, "Star:0.5"
  // gets 0.5 and 0.26.
  const auto read = [&](std::size_t index, float& seconds) {
    if (index >= parts.size()) return;
    const std::optional<float> number = Strings::ToFloat(parts[index]);
    if (!number) properties.Fail(fmt::format("tweeningObjects: '{}' is not Name:delay:duration", entry));
    seconds = *number;
  };
  read(1, staged.delay);
  read(2, staged.duration);
  return staged;
}

}  // namespace

void Popup::Configure(const Properties& properties) {
  properties.Read("DoBackBlur", DoBackBlur);
  properties.Read("UseClosingByBlocker", UseClosingByBlocker);
  properties.Read("DontDestroy", DontDestroy);
  properties.Read("ShowOpenCloseTweenEffect", ShowOpenCloseTweenEffect);
  properties.Read("listTweenObjectsDelay", listTweenObjectsDelay);
  properties.Read("tweenTimeToOpen", tweenTimeToOpen);

  const auto readChildren = [&](std::string_view key, std::vector<Ref<SceneObject>>& children) {
    for (const std::string& name : properties.Get<std::vector<std::string>>(key)) {
      if (const Ref<SceneObject> child = Find(name)) children.push_back(child);
    }
  };
  readChildren("DefaultTweeningButtons", DefaultTweeningButtons);
  readChildren("CloseTweeningButtons", CloseTweeningButtons);
  readChildren("ListTweenObjects", ListTweenObjects);
  readChildren("layoutObjects", layoutObjects);
  for (const std::string& entry : properties.Get<std::vector<std::string>>("tweeningObjects")) {
    // An entry whose child is not found stays in the list with an empty reference, unlike in the
    // lists above; IsShown passes over it later.
    tweeningObjects.push_back(ParseStaged(*this, properties, entry));
  }
}

void Popup::Start() {
  if (!DontDestroy) StartPopupTween();
}

void Popup::OnEnable() {
  // The opposite of the test in Start, so that one of the two hooks starts the animation and not
  // both.
  if (DontDestroy) StartPopupTween();
}

void Popup::Open(PopupType popupType, Action<> actionEvent, Action<> actionNegativeEvent, Action<> actionCloseEvent,
                 bool holdOK, bool holdNegative) {
  m_PopupType = popupType;
  eventOK = std::move(actionEvent);
  eventNegative = std::move(actionNegativeEvent);
  eventClose = std::move(actionCloseEvent);
  holdEventOK = holdOK;
  holdEventNegative = holdNegative;

  // The pointers name virtual methods, so a press reaches the override of a derived popup.
  for (const auto& [name, handler] :
       {std::pair{"OK", &Popup::OnEventOK}, std::pair{"Negative", &Popup::OnEventNegative},
        std::pair{"Close", &Popup::OnEventClose}}) {
    for (const Ref<Button> button : FindAll<Button>(name)) {
      // Because of this test a second Open of the same window replaces the actions but does not
      // add a second handler, which would run them twice for one press.
      if (button->onClick.Empty()) button->onClick.Add({this, handler});
    }
  }
}

// Reads m_PopupType, so it has to run after Open has set it.
void Popup::SoundPlayShow() {
  if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

void Popup::OnEventOK() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Closing comes first because Close takes whatever is on top: if the action ran before it and
  // opened a popup, that new one would be closed instead of this.
  if (!holdEventOK) PopupManager::Instance().Close();
  eventOK();
}

void Popup::OnEventNegative() {
  if (!holdEventNegative) PopupManager::Instance().Close();
  eventNegative();
}

void Popup::OnEventClose() {
  SoundSFX::Play(SFXIndex::PopupHideAfterClick);
  PopupManager::Instance().Close();
  eventClose();
}

void Popup::HoldPresses(Ref<SceneObject> part, bool held) { part->GetOrAdd<CanvasGroup>()->interactable = !held; }

void Popup::StartPopupTween() {
  PopupOpenDateTime = Clock::Now();
  // Forgets the tweens of an earlier showing, so that IsOpening answers for this one.
  openingTweens_.clear();
  if (ShowOpenCloseTweenEffect) {
    // A second call during the zoom must not take the passing scale for the resting one.
    orgScale = dicTweeningBaseScale.try_emplace(object(), object()->LocalScale()).first->second;
    // The resting scale has to be read before this line, or zero would be stored as the size to
    // return to.
    object()->SetLocalScale(0);
    openingTweens_.push_back(Tweens::Scale(object(), orgScale, tweenTimeToOpen).SetEase(Ease::OutBack));
  }
  tweeningMaxDelay = 0;
  for (const TweeningPopupObject& staged : tweeningObjects) {
    // Hidden children do not hold up the groups that follow: with delays of 0.25 and 0.6, the
    // second one hidden, the maximum is 0.25.
    if (IsShown(staged.obj)) tweeningMaxDelay = std::max(tweeningMaxDelay, staged.delay);
  }
  const auto listed = static_cast<float>(std::ranges::count_if(ListTweenObjects, IsShown));
  // This equals the delay with which the last shown child of the list starts, without the window's
  // lead: a maximum of 0.6, a list delay of 0.2 and three children give 0.6 + 0.2 + 0.3 = 1.1.
  totalListDelay = tweeningMaxDelay + listTweenObjectsDelay + kStaggerSeconds * listed;
  StartTweeningObjects();
}

void Popup::StartTweeningObjects() {
  const auto popIn = [this](Ref<SceneObject> child, float duration, float delay) {
    if (IsShown(child)) TweenScaleObject(child, duration, delay);
  };

  for (const auto button : DefaultTweeningButtons) popIn(button, kPopInSeconds, 0);
  if (!DefaultTweeningButtons.empty()) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);

  for (const auto& staged : tweeningObjects) popIn(staged.obj, staged.duration, staged.delay);
  if (!tweeningObjects.empty()) SoundSFX::PlayCapDelay(this, tweeningObjects[0].delay, SFXIndex::PopupOpenEffectMid);

  // Counted from the start of the latest staged child, not from its end: a maximum of 0.6 lets the
  // close buttons start at 0.7.
  float delay = tweeningMaxDelay + kStaggerSeconds;
  for (const auto button : CloseTweeningButtons) popIn(button, kPopInSeconds, delay);
  if (!CloseTweeningButtons.empty())
    SoundSFX::PlayCapDelay(this, delay + kStaggerSeconds, SFXIndex::PopupOpenEffectHigh);

  delay += listTweenObjectsDelay;
  for (const auto& child : ListTweenObjects) {
    if (!IsShown(child)) continue;
    TweenScaleObject(child, kPopInSeconds, delay);
    // Compares addresses, which works because the loop variable is a reference into the vector; a
    // copy would never match.
    const bool isLast = &child == &ListTweenObjects.back();
    SoundSFX::Play(isLast ? SFXIndex::PopupOpenEffectLow : SFXIndex::PopupOpenEffectHigh, false, delay);
    // Hidden children skip this step and so leave no pause, in line with the count in
    // StartPopupTween.
    delay += kStaggerSeconds;
  }
}

// The first scale seen for a child is kept in the map and used for every later run, so a new
// resting scale set afterwards is not picked up. A delay of 0.7 becomes 0.9 when the window zooms
// as well.
void Popup::TweenScaleObject(Ref<SceneObject> obj, float duration, float delay) {
  const Vec2 resting = dicTweeningBaseScale.try_emplace(obj, obj->LocalScale()).first->second;
  obj->SetLocalScale(0);
  openingTweens_.push_back(Tweens::Scale(obj, resting, duration)
                               .SetEase(Ease::OutBack)
                               .SetDelay(ShowOpenCloseTweenEffect ? delay + kWindowLeadSeconds : delay));
}

bool Popup::IsOpening() const { return std::ranges::any_of(openingTweens_, &Tween::IsPlaying); }

void Popup::ChangeLayout(LayoutType type) {
  // Hiding comes before showing, so an object that is also part of the new layout ends up visible.
  for (const auto child : layoutObjects) SetActive(child, false);
  for (const PopupLayout& layout : layouts) {
    // The loop goes on after a match, since one type may have several entries, one for each object
    // it places.
    if (layout.type != type || !layout.obj) continue;
    layout.obj->SetActive(true);
    if (layout.posAndScale == Rect{}) continue;
    layout.obj->SetLocalPosition(layout.posAndScale.Min());
    layout.obj->SetSizeDelta(layout.posAndScale.Size());
  }
}

void Popup::SetLayout(LayoutType type, Ref<SceneObject> obj, Rect posAndScale) {
  // Adds and does not replace: two entries for the same type and object are both applied, in the
  // order of the calls.
  layouts.push_back({type, obj, posAndScale});
}

}  // namespace Fizzgrove
