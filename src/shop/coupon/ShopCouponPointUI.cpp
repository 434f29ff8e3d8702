/*
 * Shows the player's coupon points as a bar and plays their arrival after a purchase. The points
 * are already in the player data when the effect starts, so the bar only replays a change that has
 * happened. PlayCouponPointEffect winds the bar back and sends off a flight, whose end starts
 * PlayCouponPointSliderEffect; when that tween is done, OnBarFilled refreshes the shop and fires
 * the event that tells others. Initialize must have set the shop by then.
 */
#include "shop/coupon/ShopCouponPointUI.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "frame/IGameEventManager.h"
#include "shop/ShopWidgets.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coupon/CouponPopups.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr int kFullBar = PlayerDataManager::kPointsPerCoupon;
constexpr int kFlightAmount = 10;  // one icon
constexpr float kFillSeconds = 0.1f;
constexpr float kTextScale = 1.2f;
constexpr float kTextSeconds = 1.2f;
constexpr float kTextHeight = 50;
constexpr float kTextRiseSeconds = 0.5f;

int Points() { return PlayerDataManager::Instance()._salePoints; }

// Points beyond a full bar, or below zero after the subtraction in ResetCouponPoint, are held to a
// fill of 0 to 1.
float BarValueOf(int points) { return static_cast<float>(std::clamp(points, 0, kFullBar)) / kFullBar; }

}  // namespace

void ShopCouponPointUI::Awake() {
  InjectableBehaviour::Awake();
  _couponPointSlider = Require<Image>("Bar/Fill");
  _couponPointEffectEndPosition = Require("Target");
  for (const char* button : {"Help", "Coupon20", "Coupon50"}) {
    ShopWidgets::OnPress(*this, button, {this, &ShopCouponPointUI::OnClickCouponPoint});
  }
}

void ShopCouponPointUI::UpdateUI() {
  UpdateCouponButtonState();
  SetCouponPointUI(BarValueOf(Points()), Points());
}

void ShopCouponPointUI::UpdateCouponButtonState() {
  ShowCouponOf(*this, PlayerDataManager::Instance()._currentSalePrice);
}

void ShopCouponPointUI::SetCouponPointUI(float barValue, int points) {
  Require<Image>("Bar/Fill")->fillAmount = barValue;
  Require<Text>("Bar/Label")->SetText(fmt::format("{}/{}", points, kFullBar));
}

void ShopCouponPointUI::PlayCouponPointEffect(Ref<SceneObject> from) {
  ResetCouponPoint();
  UIManager::Instance().ShowGetCouponEffect(from, {0, 0}, {this, &ShopCouponPointUI::PlayCouponPointSliderEffect},
                                            kFlightAmount, _couponPointEffectEndPosition);
}

// Winds a bar that is about to fill back to where the new points begin.
void ShopCouponPointUI::ResetCouponPoint() {
  const auto& player = PlayerDataManager::Instance();
  // Without a held coupon the bar keeps its old fill, and the growth starts from there.
  if (!player.GetSaleCoupon()) return;
  UpdateCouponButtonState();
  // The label already reads the new total while the fill stands at the old one.
  SetCouponPointUI(BarValueOf(Points() - player.LastAcquiredSalePoints), Points());
}

void ShopCouponPointUI::PlayCouponPointSliderEffect() {
  // Read before SetCouponPointUI, which puts the same image at its final fill; read after it, the
  // tween would have nothing to grow.
  const float from = _couponPointSlider->fillAmount;
  SetCouponPointUI(BarValueOf(Points()), Points());
  Tweens::Value(this, from, BarValueOf(Points()), kFillSeconds,
                [this](float value) { _couponPointSlider->fillAmount = value; })
      .SetEase(Ease::Linear)
      .OnComplete({this, &ShopCouponPointUI::OnBarFilled});
}

void ShopCouponPointUI::OnBarFilled() {
  const auto& player = PlayerDataManager::Instance();
  // This runs after each growth of the bar, so the celebration needs its own test for a full one.
  if (Points() >= kFullBar) {
    const auto popup =
        PopupManager::Instance().Open<PopupCouponEffect>(PopupType::PopupCouponEffect, {.enableOverlapPopup = true});
    if (popup) popup->Init(player._currentSalePrice);
  }
  _popupShop->Refresh();
  _popupShop->RaiseCoinCounter();
  PlayCouponPointTextEffect(player.LastAcquiredSalePoints);
  events_->Fire(SaleCouponEffectSequenceDoneEvent());
}

void ShopCouponPointUI::PlayCouponPointTextEffect(int points) {
  const Ref<Text> gained = Require<Text>("Gained");
  const Ref<SceneObject> label = gained->object();
  // A second gain may come while the label still moves; the old tween would go on scaling it and
  // then hide it.
  textEffect_.Kill();
  gained->SetText(fmt::format("+{}", points));
  label->SetLocalPosition(_couponPointEffectEndPosition->LocalPosition());
  label->SetLocalScale(0);
  label->SetActive(true);
  textEffect_ = Tweens::Sequence(this)
                    .Append(Tweens::Scale(label, kTextScale, kTextSeconds).SetEase(Ease::OutBounce))
                    .Join(Tweens::LocalMoveY(label, kTextHeight, kTextRiseSeconds).SetEase(Ease::Linear))
                    .OnComplete({label, [label] { label->SetActive(false); }});
}

void ShopCouponPointUI::OnClickCouponPoint() {
  PopupManager::Instance().Open(PopupType::PopupCouponPoint, {.enableOverlapPopup = true});
}

}  // namespace Fizzgrove
