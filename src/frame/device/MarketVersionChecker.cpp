/*
 * Downloads the store page, picks the version out of its markup and compares it with the version
 * in ConfigData. Initialize fills in the bundle id and current version that the fetch and the
 * comparison use, so it comes first. The result passes through versionReady to UpdateVersionState,
 * which sets the state and may open the banner.
 */
#include "frame/device/MarketVersionChecker.h"

#include "frame/BurstGameSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/banners/BannerManager.h"

namespace Fizzgrove {
namespace {

// Takes an opening tag, with whatever attributes it has, off the front of the text.
bool SkipTag(std::string_view& text, std::string_view opening) {
  const std::size_t end = text.find('>');
  // The text is shortened only on success; after a failure it still starts where it did.
  if (!text.starts_with(opening) || end == std::string_view::npos) return false;
  text.remove_prefix(end + 1);
  return true;
}

bool HasThreeParts(std::string_view version) { return Strings::Split(version, '.').size() >= 3; }

}  // namespace

std::optional<std::string> MarketVersionChecker::FindVersion(std::string_view page) {
  constexpr std::string_view kHeading = "Current Version</div>";
  for (std::size_t at; (at = page.find(kHeading)) != std::string_view::npos;) {
    page.remove_prefix(at + kHeading.size());
    // A heading with other markup after it is passed over, and the search goes on from the text
    // that is left.
    if (!SkipTag(page, "<span") || !SkipTag(page, "<div>") || !SkipTag(page, "<span")) continue;
    const std::size_t end = page.find("</span></div>");
    // The closing tags must come before the next line break. If there is no break, npos is the
    // larger value and the test still holds; if the tags are missing, it fails.
    if (end < page.find('\n')) return Strings::Replace(page.substr(0, end), " ", "");
  }
  return std::nullopt;
}

void MarketVersionChecker::Initialize() {
  appBundleId = BurstGameSettings::BundleName();
  currentVersion = GlobalSetting::ConfigData.AppVersion;
  if (SceneControlManager::Instance().CurrentSceneType != SceneType::MapTool) StartRoutine(FetchStoreVersion());
}

Routine MarketVersionChecker::FetchStoreVersion() {
  const HttpTransfer transfer = Http::Send(HttpRequest::Get(BurstGameSettings::StoreDetailsURL() + appBundleId));
  co_await transfer;
  const std::optional<std::string> version = FindVersion(transfer.Response().body);
  if (!transfer.Response().Ok() || !version) co_return;
  Log::Info("current version : {}", currentVersion);
  Log::Info("version of application on store : {}", *version);
  versionReady(*version);
}

void MarketVersionChecker::versionReady(std::string version) {
  storeVersion = std::move(version);
  UpdateVersionState();
}

void MarketVersionChecker::UpdateVersionState() {
  CurrentVersionState = VersionState::None;
  // VersionNumbers reads a missing part as 0, so "1.2" would pass for 1.2.0. Such versions leave
  // the state at None instead.
  if (!storeVersion || !HasThreeParts(currentVersion) || !HasThreeParts(*storeVersion)) return;
  // Compares number by number from the left, so 1.9.0 is older than 1.10.0, which a comparison of
  // the texts would get wrong.
  const auto order = Utils::VersionNumbers(currentVersion) <=> Utils::VersionNumbers(*storeVersion);
  if (order == 0) CurrentVersionState = VersionState::EqualMarketVersion;
  if (order < 0) {
    CurrentVersionState = VersionState::OldVersion;
    BannerManager::Instance().Open(BannerType::BannerUpdate);
  }
}

}  // namespace Fizzgrove
