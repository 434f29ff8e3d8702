/*
 * Asks the server for the promoted game, then fills three picture slots from the cache or by
 * download. The answer to LoadData sets IsEnable, and either starts the picture routine or sets
 * IsCompleted directly. Update holds the observers back until both flags are set, so a view may
 * register before or after the pictures arrive.
 */
#include "ads/feed/QVCrossPromotion.h"

#include <fmt/format.h>

#include "ads/feed/LocalImageFiles.h"
#include "analytics/AppEventManager.h"
#include "frame/BurstGameSettings.h"

namespace Fizzgrove {
namespace {

constexpr std::array kSources = {QVXPMSource::Icon, QVXPMSource::Banner, QVXPMSource::Popup};
// Indexed by the value of QVXPMSource, so the order must follow that enum: Popup is 2 and gives
// "front_popup".
constexpr std::array kCreativeNames = {"icon", "banner", "front_popup"};

std::string AppKey() { return BurstGameSettings::QVCrossPromotionAppID(); }

std::shared_ptr<Sprite> LoadCachedImage(const std::string& fileName) {
  const auto path = LocalImageFiles::PathOf(fileName);
  // A download, and so no larger than a reply.
  const auto bytes = path ? Files::ReadKept(*path, kMaxReplyBytes) : std::nullopt;
  return bytes ? Sprite::Decode(*bytes) : nullptr;
}

}  // namespace

void QVCrossPromotion::LoadData() {
  const HttpFields form = {
      {"app_key", AppKey()}, {"device", "aos"}, {"country_code", Prefs::Protected().GetString("CountryCode")}};
  Http::Send(HttpRequest::Post(Settings::Text("promotionFeed.url"), form),
             {this, &QVCrossPromotion::OnRequestFinishedXPMInfo});
}

void QVCrossPromotion::OnRequestFinishedXPMInfo(const HttpResponse& response) {
  const auto answer = response.Ok() ? Json::Parse<QVCPData>(response.body) : std::nullopt;
  if (answer) {
    data = *answer;
    IsEnable = data.show_on == 1;
  }
  if (answer && IsEnable) {
    StartRoutine(ImageCachingOrDownload());
  } else {
    // Completed means that the work has ended, not that there is something to show, which is why
    // readers test IsEnable as well.
    IsCompleted = true;
  }
}

Routine QVCrossPromotion::ImageCachingOrDownload() {
  // A copy, so the names and the address stay the same across the waits below even if data is
  // replaced.
  const QVCPData_ImageInfo images = data.xpm_image_info;
  for (const QVXPMSource source : kSources)
    textures_[static_cast<int>(source)] = LoadCachedImage(images.NameOf(source));
  for (const QVXPMSource source : kSources) {
    // Downloads run one after another, and a failed one leaves its slot null without stopping the
    // rest.
    if (!GetTexture(source)) co_await downloadImage(images.url, images.NameOf(source), source);
  }
  IsCompleted = true;
}

// The texts are taken by value so that the coroutine owns them while it is suspended.
Routine QVCrossPromotion::downloadImage(std::string url, std::string fileName, QVXPMSource source) {
  const auto path = LocalImageFiles::PathOf(fileName);
  if (!path || !Http::IsWebAddress(url + fileName)) {
    Log::Error("[QV XPM] error : the name or address of a picture is not acceptable");
    co_return;
  }
  const HttpTransfer download = Http::Send(HttpRequest::Get(url + fileName));
  co_await download;
  const HttpResponse& response = download.Response();
  const std::shared_ptr<Sprite> picture = response.Ok() ? Sprite::Decode(response.body) : nullptr;
  if (!picture) {
    Log::Error("[QV XPM] error : {}", response.Ok() ? "the answer is no picture" : response.error);
    co_return;
  }
  textures_[static_cast<int>(source)] = picture;
  // The list is loaded after the download and saved with no wait in between, so it is not an old
  // copy that is written back.
  LocalImageFiles cached = LocalImageFiles::Load();
  cached.AddList(source, fileName);
  cached.Save();
  Files::WriteLater(*path, response.body);
}

void QVCrossPromotion::AddObserver(Ref<IQVCrossPromotionObserver> observer) {
  // Drops observers that are gone and an earlier entry of the same one, so registering twice gives
  // one call.
  std::erase_if(listObserver, [&](const auto& listed) { return !listed || listed == observer; });
  listObserver.push_back(observer);
}

void QVCrossPromotion::Update() {
  if (!IsEnable || !IsCompleted) return;
  // The list is emptied before the calls, so an observer that registers again from SetImage waits
  // for the next Update and does not change the list being walked.
  for (const auto& observer : std::exchange(listObserver, {})) {
    if (observer) observer->SetImage();
  }
}

void QVCrossPromotion::OnShow() {
  AppEventManager::Instance().SendAppEventCrossPromo(false, AppKey(), data.xpm_image_info.url);
}

void QVCrossPromotion::OnPressBanner(QVXPMSource source) {
  if (data.xpm_url.empty()) return;
  // The parameters are joined with "&", so xpm_url must already contain a query.
  const std::string address =
      fmt::format("{}&adgroup={}&creative={}", data.xpm_url, AppKey(), kCreativeNames.at(static_cast<int>(source)));
  // A click is reported only when the address was opened.
  if (Application::OpenUrl(address))
    AppEventManager::Instance().SendAppEventCrossPromo(true, AppKey(), data.xpm_image_info.url);
}

}  // namespace Fizzgrove
