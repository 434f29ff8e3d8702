/*
 * Adjusts layouts when they start, by two kinds of test. The notch classes record the layout's
 * original value, ask DetectNotch and then overwrite it with their attribute. The title classes
 * compare the build's code with burstType and, on a match, pass each named descendant to Apply
 * along with its index.
 */
#include "lobby/widgets/ScreenFit.h"

#include "frame/BurstGameSettings.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

bool NotchFit::DetectNotch() { return isNotchScreen = isPortraitView = UIManager::IsNotchScreen(); }

void SupportNotchScreenAnchoredPosition::Configure(const Properties& properties) {
  NotchFit::Configure(properties);
  properties.Read("yPosition", yPosition);
}

void SupportNotchScreenAnchoredPosition::Start() {
  // Recorded before any move and on every screen, so it holds the layout's own position whether or
  // not there is a notch.
  orgAnchoredPosition = object()->AnchoredPosition();
  if (DetectNotch()) SetPosition();
}

void SupportNotchScreenAnchoredPosition::SetPosition() {
  object()->SetAnchoredPosition({object()->AnchoredPosition().x, yPosition});
}

void SupportNotchScreenCanvasScaler::Configure(const Properties& properties) {
  NotchFit::Configure(properties);
  properties.Read("matchWidthOrHeight", matchWidthOrHeight);
}

void SupportNotchScreenCanvasScaler::Start() {
  orgMathWidthOrHeight = Get<Canvas>()->matchWidthOrHeight;
  if (DetectNotch()) SetValue();
}

void SupportNotchScreenCanvasScaler::SetValue() { Get<Canvas>()->matchWidthOrHeight = matchWidthOrHeight; }

void SupportCanvasScreenRectTransform::Configure(const Properties& properties) {
  properties.Read("anchoredPosition", anchoredPosition);
  properties.Read("sizeDelta", sizeDelta);
  properties.Read("localScale", localScale);
}

void TitleGate::Configure(const Properties& properties) {
  properties.Read("burstType", burstType);
  properties.Read("hideTargetObj", hideTargetObj);
}

void TitleGate::Start() {
  // An empty burstType matches no title, so the targets are then left alone.
  if (std::ranges::count(burstType, BurstGameSettings::QVCrossPromotionAppID()) == 0) return;
  for (int index = 0; index < std::ssize(hideTargetObj); ++index) Apply(index, Require(hideTargetObj[index]));
}

void UIRepositioner::Configure(const Properties& properties) {
  TitleGate::Configure(properties);
  properties.Read("diff", diff);
}

void UIRepositioner::Apply(int index, Ref<SceneObject> target) {
  // Target 0 takes diff[0] and diff[1], target 2 takes diff[4] and diff[5]. The at() calls throw
  // if diff has fewer than two numbers per target.
  target->SetAnchoredPosition(target->AnchoredPosition() + Vec2(diff.at(2 * index), diff.at(2 * index + 1)));
}

}  // namespace Fizzgrove
