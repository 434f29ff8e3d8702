/*
 * Runs one controller at a time and replaces it whenever the host is switched. Initialize stores
 * the two keys and makes the first instance; the UseTest and UseLive buttons then go through
 * ResetCrossPromotion, which discards the old instance, builds and starts the new one and
 * refreshes the labels. The callbacks belong to the view, so its listeners and those of the panels
 * carry over from one instance to the next. ShowInitialized turns the session's outcome into
 * button states.
 */
#include "ads/crosspromotion/debug/DebugToolView.h"

#include "ads/crosspromotion/controllers/CrossPromotionController.h"
#include "ads/crosspromotion/debug/DebugToolAdView.h"

namespace Kestrel::CrossPromotion::Debug {
namespace {

// The scene's button names must match this: the panel of AdType::Banner is opened by "OpenBanner".
std::string OpenButtonOf(const DebugToolAdView& panel) { return "Open" + std::string(EnumName(panel.adType)); }

}  // namespace

void DebugToolView::Awake() {
  OnClick("Initialize", {this, [this] { _controller->Initialize(); }});
  OnClick("CloseTool", {this, [this] { object()->SetActive(false); }});
  OnClick("UseTest", {this, [this] { ResetCrossPromotion(true); }});
  OnClick("UseLive", {this, [this] { ResetCrossPromotion(false); }});
  for (const auto panel : object()->GetAllInChildren<DebugToolAdView>(true)) {
    OnClick(OpenButtonOf(*panel), {panel, &DebugToolAdView::Show});
  }
}

void DebugToolView::Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode) {
  if (!_devKey.empty() && !_liveKey.empty()) return;
  _devKey = devKey;
  _liveKey = liveKey;
  ResetCrossPromotion(debugMode);
  _toolCallbacks.OnInitializedEvent.Add({this, [this] { ShowInitialized(true); }});
  _toolCallbacks.OnInitializeFailedEvent.Add({this, [this](const ErrorInfo&) { ShowInitialized(false); }});
}

void DebugToolView::ResetCrossPromotion(bool debugMode) {
  // The old instance goes first, since both hosts use the same "_debug" cache suffix and clearing
  // it later would hit the new instance's files.
  Discard();
  _debugMode = debugMode;
  const InstanceOptions options{
      .adKey = debugMode ? _devKey : _liveKey, .debugMode = debugMode, .cacheSuffix = "_debug"};
  _controller = std::make_shared<CrossPromotionController>(options, _toolCallbacks);
  // An earlier success has disabled this button, and the new instance starts uninitialized.
  Require<Button>("Initialize")->SetInteractable(true);
  _controller->Initialize();
  UpdateUI();
}

void DebugToolView::Discard() {
  // Nothing to do on the first reset, or when the view is destroyed before it was initialized.
  if (!_controller) return;
  // Both calls reach into the controller's parts, so they must come before the pointer is reset.
  _controller->Parts().DataController.Dispose();
  _controller->Parts().Resources.ClearAllResources();
  _controller.reset();
}

void DebugToolView::UpdateUI() {
  Require<Text>("Url")->SetText(_controller->Parts().DataController.GetUrl());
  // Only the switch to the other host is offered: in debug mode UseTest is hidden and UseLive
  // shown.
  Require("UseTest")->SetActive(!_debugMode);
  Require("UseLive")->SetActive(_debugMode);
  Require<Text>("SdkVersion")->SetText(CrossPromotionConfig::SdkVersion);
  Require<Text>("Os")->SetText(Application::OperatingSystem());
  Require<Text>("Key")->SetText(_debugMode ? "Test key" : "Live key");
}

void DebugToolView::ShowInitialized(bool initialized) {
  // After a failure the button stays usable for another try, while the buttons that open the
  // panels are disabled.
  Require<Button>("Initialize")->SetInteractable(!initialized);
  Require<Text>("InitializeState")->SetText(initialized ? "State: SDK Initialized" : "State: SDK Initialize failed");
  for (const auto panel : object()->GetAllInChildren<DebugToolAdView>(true)) {
    Require<Button>(OpenButtonOf(*panel))->SetInteractable(initialized);
  }
}

}  // namespace Kestrel::CrossPromotion::Debug
