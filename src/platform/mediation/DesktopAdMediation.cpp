#include <map>
#include <set>

#include "engine/Engine.h"
#include "platform/ServiceRecord.h"
#include "platform/mediation/AdMediation.h"
#include "platform/mediation/SampleAdScreen.h"

namespace platform {
namespace {

using namespace engine;

enum class Outcome { Fill, NoFill, DisplayFailure, EarlyClose };

constexpr float kBannerHeightDp = 50;
constexpr float kBaseDpi = 160;
constexpr float kEarlyCloseSeconds = 0.5f;

Outcome ChosenOutcome() { return ParseEnum<Outcome>(Settings::Text("mediation.outcome")).value_or(Outcome::Fill); }

bool IsFullScreen(MediationFormat format) {
  return format == MediationFormat::Interstitial || format == MediationFormat::Rewarded;
}

Ref<SceneObject> MakeLasting(std::string_view templateName) {
  const Ref<SceneObject> object = Instantiate(templateName);
  Scenes::KeepAcrossScenes(object);
  return object;
}

// Shows our own drawn samples in place of a network's ads, and notes each load and show in records/mediation.log.
class DesktopAdMediation : public IAdMediation {
 public:
  void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
  bool IsInitialized() const override { return initialized_; }
  Event<>& OnInitialized() override { return onInitialized_; }
  MediationEvents& Events(MediationFormat format) override { return events_[format]; }
  bool IsReady(const std::string& unit) const override { return ready_.contains(unit); }
  float AdaptiveBannerHeight() const override { return kBannerHeightDp; }

  void Initialize() override {
    if (!hasKey_) return Log::Error("The mediation service has no key.");
    AnswerLater({kLasting, [this] {
                   initialized_ = true;
                   onInitialized_();
                 }});
  }

  void Load(MediationFormat format, const std::string& unit) override {
    record_.Note("load {}", EnumName(format));
    if (!IsFullScreen(format) && !views_[unit]) views_[unit] = MakeView(format);
    AnswerLater({kLasting, [this, format, unit] {
                   if (ChosenOutcome() == Outcome::NoFill) return Events(format).loadFailed(unit);
                   ready_.insert(unit);
                   Events(format).loaded(unit);
                 }});
  }

  void Show(MediationFormat format, const std::string& unit) override {
    record_.Note("show {}", EnumName(format));
    if (!IsFullScreen(format)) return SetActive(Panel(unit), true);
    if (ready_.erase(unit) == 0 || ChosenOutcome() == Outcome::DisplayFailure) {
      AnswerLater({kLasting, [this, format, unit] { Events(format).displayFailed(unit); }});
    } else {
      PlayFullScreen(format, unit);
    }
  }

  void Hide(const std::string& unit) override { SetActive(Panel(unit), false); }

  void SetPosition(const std::string& unit, Vec2 position) override {
    if (const Ref<SceneObject> panel = Panel(unit)) panel->SetPosition(position - Screen::Size() / 2.0f);
  }

  void SetBackgroundColor(const std::string& unit, const Color& color) override {
    if (const Ref<SceneObject> panel = Panel(unit)) panel->Get<Image>()->SetColor(color);
  }

  Rect BannerLayout(const std::string&) const override { return {0, 0, Screen::Size().x, BannerPixels()}; }

 private:
  static float BannerPixels() { return kBannerHeightDp * Screen::Dpi() / kBaseDpi; }

  static Ref<SceneObject> MakeView(MediationFormat format) {
    if (format == MediationFormat::Rectangle) return MakeLasting("SampleRectangleAd");
    const Ref<SceneObject> view = MakeLasting("SampleBannerAd");
    view->Require("Panel")->SetSizeDelta({0, BannerPixels() / view->Get<Canvas>()->ScaleFactor()});
    return view;
  }

  Ref<SceneObject> Panel(const std::string& unit) { return views_[unit] ? views_[unit]->Require("Panel") : nullptr; }

  void PlayFullScreen(MediationFormat format, const std::string& unit) {
    const bool rewarded = format == MediationFormat::Rewarded;
    const auto report = [this, format, unit, rewarded](bool watched) {
      AnswerLater({kLasting, [=, this] {
                     if (rewarded && watched) Events(format).rewardReceived(unit);
                     Events(format).hidden(unit);
                   }});
    };
    const auto screen = MakeLasting("SampleFullScreenAd")->Get<SampleAdScreen>();
    const double seconds =
        Settings::Number(rewarded ? "mediation.rewardedSeconds" : "mediation.interstitialSeconds", 0, {0, 600});
    screen->Play(rewarded, static_cast<float>(seconds), {kLasting, report});
    if (ChosenOutcome() == Outcome::EarlyClose) screen->StartRoutine(CloseEarly(screen));
  }

  static Routine CloseEarly(Ref<SampleAdScreen> screen) {
    co_await WaitRealSeconds(kEarlyCloseSeconds);
    screen->Close();
  }

  ServiceRecord record_{"mediation"};
  Event<> onInitialized_;
  std::map<MediationFormat, MediationEvents> events_;
  std::map<std::string, Ref<SceneObject>> views_;
  std::set<std::string> ready_;
  bool hasKey_ = false;
  bool initialized_ = false;
};

class DesktopHeaderBidding : public IHeaderBidding {
 public:
  void SetApplicationInfo(const std::string& storeUrl) override { record_.Note("store \"{}\"", storeUrl); }

 private:
  ServiceRecord record_{"header_bidding"};
};

}  // namespace

IAdMediation& AdMediation() {
  static DesktopAdMediation service;
  return service;
}

IHeaderBidding& HeaderBidding() {
  static DesktopHeaderBidding service;
  return service;
}

}  // namespace platform
