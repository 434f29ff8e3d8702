/*
 * Requests a list of apps, takes the first and downloads its banner and icon into two public
 * sprites. callAppInfo builds the form, OnList stores the app's texts and starts both downloads,
 * and FetchImage handles each reply. The steps share one success flag: a decoded picture sets it
 * and a failure clears it, so it holds the result of whichever came last.
 */
#include "ads/feed/RW_main.h"

#include "net/WireRecord.h"

namespace Fizzgrove {
namespace {

// The game takes the first app of the list; a hundred is more than the studio has games. A list with more, or with a
// text past its bound, does not read, as one that is no JSON.
struct PromotedApp {
  std::string destination_app, store_url, icon_url, image_url;

  WIRE_ROW("banner list", 100, WIRE_TEXT(destination_app, kMostNameBytes), WIRE_TEXT(store_url, kMostAddressBytes),
           WIRE_TEXT(icon_url, kMostAddressBytes), WIRE_TEXT(image_url, kMostAddressBytes))
};

}  // namespace

RW_main& RW_main::instance() {
  // An object already in a scene is preferred; only one created here is kept across scenes by this
  // method.
  if (!_instance) _instance = Scenes::FindOfType<RW_main>();
  if (!_instance) {
    _instance = SceneObject::Create("CallBannerInofo")->Add<RW_main>();
    Scenes::KeepAcrossScenes(_instance->object());
  }
  return *_instance;
}

void RW_main::callAppInfo(const OptionalText& projectNameCode, const OptionalText& displayForm,
                          const OptionalText& platform) {
  // The last entry has a fixed value, so it is sent even when the three arguments are absent.
  const std::pair<const char*, OptionalText> given[] = {
      {"from", projectNameCode}, {"display", displayForm}, {"platform", platform}, {"data", "json"}};
  HttpFields fields;
  for (const auto& [name, value] : given) {
    if (value) {
      fields.emplace_back(name, *value);
    } else {
      Log::Warning("{} value is null", name);
    }
  }
  CallforCrosspromotion(fields);
}

void RW_main::CallforCrosspromotion(const HttpFields& fields) {
  Http::Send(HttpRequest::Post(Settings::Text("promotionFeed.bannerListUrl"), fields), {this, &RW_main::OnList});
}

void RW_main::OnList(const HttpResponse& response) {
  const auto apps = response.Ok() ? Json::ParseBounded<std::vector<PromotedApp>>(response.body) : std::nullopt;
  // Covers a failed request as well as a body that does not read; the texts and sprites of an
  // earlier answer stay as they were.
  if (!apps) return Fail("error");
  if (apps->empty()) return Fail("Fail get cross promotion data. Please check your Project Code or Device Text");
  const PromotedApp& app = apps->front();
  TargetProjectCode = app.destination_app;
  TargetAppUrl = app.store_url;
  TargetSmallIconUrl = app.icon_url;
  TargetLargeBannerUrl = app.image_url;
  // Both requests are sent without waiting, so either picture may arrive first.
  FetchImage(TargetLargeBannerUrl, RW_LageBanner);
  FetchImage(TargetSmallIconUrl, RW_SmallIcon);
}

// The reply writes through the reference after this method has returned, so image must be a member
// of this object and not a local variable.
void RW_main::FetchImage(const std::string& url, std::shared_ptr<Sprite>& image) {
  const auto onDone = [this, &image](const HttpResponse& response) {
    const std::shared_ptr<Sprite> picture = response.Ok() ? Sprite::Decode(response.body) : nullptr;
    if (!picture) return Fail("error");
    image = picture;
    isCrossPromotionSuceess = true;
  };
  Http::Send(HttpRequest::Get(url), {this, onDone});
}

void RW_main::Fail(std::string_view message) {
  isCrossPromotionSuceess = false;
  Log::Info(message);
}

}  // namespace Fizzgrove
