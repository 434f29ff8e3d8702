/*
 * Wires one panel's buttons to the tool's current controller and its labels to the events of the
 * panel's ad type. Clicks go out through DebugToolView::Controller, and results come back through
 * DebugToolView::ToolCallbacks, which Subscribe listens to. The button states follow those events
 * and are worked out afresh when the panel is shown. A controller must exist before Load, Show or
 * Hide is clicked or the panel is shown, since Controller() dereferences its pointer.
 */
#include "ads/crosspromotion/debug/DebugToolAdView.h"

#include <fmt/format.h>

#include "ads/crosspromotion/controllers/CrossPromotionController.h"
#include "ads/crosspromotion/debug/DebugToolView.h"

namespace Kestrel::CrossPromotion::Debug {
namespace {

constexpr int kIndent = 2;

std::string JsonOf(const AdInfoPtr& adInfo) { return adInfo ? Json::Write(*adInfo, kIndent) : "null"; }

}  // namespace

void DebugToolAdView::Awake() {
  _debugToolView = object()->GetInParent<DebugToolView>();
  // The controller is looked up at each click, because switching hosts replaces it and a kept
  // reference would dangle.
  OnClick("Load", {this, [this] { _debugToolView->Controller().Load(adType); }});
  OnClick("Show", {this, [this] { _debugToolView->Controller().Show(adType); }});
  // The Hide button is optional, here and in AllowHide; the other buttons are not tested for.
  if (Find("Hide")) OnClick("Hide", {this, [this] { _debugToolView->Controller().Close(adType); }});
  OnClick("Back", {this, &DebugToolAdView::Hide});
  Subscribe();
}

void DebugToolAdView::Subscribe() {
  // These events belong to the tool view and not to a controller, so one subscription outlasts
  // every switch of hosts.
  const AdEvents events = _debugToolView->ToolCallbacks().Of(adType);
  events.loaded.Add({this, [this](const AdInfoPtr& adInfo) {
                       Print("loaded", JsonOf(adInfo));
                       ShowLoaded(true);
                     }});
  events.loadFailed.Add({this, [this](const AdErrorInfo& error) {
                           Print("load failed", Json::Write(error, kIndent));
                           ShowLoaded(false);
                         }});
  events.displayFinished.Add({this, [this](const AdInfoPtr& adInfo) {
                                Print("show finished", JsonOf(adInfo));
                                AllowHide(true);
                              }});
  events.displayClosed.Add({this, [this](const AdInfoPtr& adInfo) {
                              Print("show closed", JsonOf(adInfo));
                              // A closed ad counts as used up: Load is offered again and Show is
                              // not.
                              ShowLoaded(false);
                              AllowHide(false);
                            }});
  events.fallback.Add({this, [this] { Print("fallback"); }});
}

void DebugToolAdView::Show() {
  object()->SetActive(true);
  const CrossPromotionController& controller = _debugToolView->Controller();
  // Asks the controller instead of trusting the buttons' last state, which may stem from an
  // instance discarded since. Before the session is answered, the ad counts as not loaded.
  ShowLoaded(controller.IsInitialized() && controller.IsLoaded(adType));
  AllowHide(false);
  if (const auto& ratio = controller.AdPlacementRatio)
    Require<Text>("Placement")->SetText(fmt::format("Placement(%): {}", ratio->Of(adType)));
}

void DebugToolAdView::Print(std::string_view what, const std::string& json) {
  const std::string state = fmt::format("{} {}", EnumName(adType), what);
  Require<Text>("State")->SetText("State: " + state);
  // SetText replaces the earlier text, so only the latest event stays. An event without JSON, such
  // as the fallback, prints its state line alone.
  Require<Text>("Logs")->SetText(json.empty() ? state + "\n\n" : fmt::format("{}:\n{}\n\n", state, json));
}

void DebugToolAdView::ShowLoaded(bool loaded) {
  // The two buttons are opposites, so exactly one of them can be pressed after this call.
  Require<Button>("Load")->SetInteractable(!loaded);
  Require<Button>("Show")->SetInteractable(loaded);
}

void DebugToolAdView::AllowHide(bool allowed) {
  if (const auto hide = Find<Button>("Hide")) hide->SetInteractable(allowed);
}

}  // namespace Kestrel::CrossPromotion::Debug
