/*
 * Runs the download of an episode's bundle and shows its progress. SetData prepares the widgets
 * and starts DownloadAssetBundle, which registers this object with the bundle manager and waits
 * for the load. A failure leaves the object in place with its retry button, and a success sets
 * isDone and removes it. Awake must have run before SetData, since it finds the widgets that the
 * state methods write to.
 */
#include "lobby/map/UIDownloadEpisode.h"

#include "frame/SoundSFX.h"
#include "frame/resources/BundleManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "net/ServerDataTable.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// The server's wording where it has one, or else the game's own.
std::string DownloadMessage(const std::string& key) {
  const std::string text = ServerDataTable::Instance().GetLangValue(key);
  return text.empty() ? Localized(key) : text;
}

}  // namespace

void UIDownloadEpisode::Awake() {
  ImageEpisodeIcon = Require<Image>("Picture");
  ObjRetryButton = Require("Retry");
  TextProgress = Require<Text>("Progress");
  TextMessage = Require<Text>("Message");
  OnClick("Retry", {this, &UIDownloadEpisode::OnPressButtonRetry});
  OnClick("Cancel", {this, &UIDownloadEpisode::OnPressButtonCancel});
}

void UIDownloadEpisode::SetData(int episodeNo, std::string bundleName, bool enableCloseButton) {
  downloadBundleName = std::move(bundleName);
  const std::string title = ServerDataTable::Instance().GetLangValue(fmt::format("EPISODE_NAME_{}", episodeNo));
  Require<Text>("Title")->SetText(title.empty() ? fmt::format("Episode {}", episodeNo) : title);
  if (const auto& manifest = BundleManager::instance->manifest) {
    // The bundle itself is the 1: with two dependencies the total is 3. It must be known before
    // SetStateStart, whose SetProgress(0) already prints it. Without a manifest the earlier total
    // stays.
    totalDependencyFileCount = 1 + static_cast<int>(manifest->GetAllDependencies(downloadBundleName).size());
  }
  Require("Cancel")->SetActive(enableCloseButton);
  SetStateStart();
  UIManager::Instance().HideLoading();
  StartRoutine(DownloadAssetBundle());
}

void UIDownloadEpisode::SetStateStart() {
  ObjRetryButton->SetActive(false);
  SetProgress(0);
  TextMessage->SetText(DownloadMessage("Popup_ResoureceDown_Des1"));
}

void UIDownloadEpisode::SetStateRetry() {
  ObjRetryButton->SetActive(true);
  TextMessage->SetText(DownloadMessage("Popup_ResoureceDown_Des2"));
}

void UIDownloadEpisode::SetProgress(float value) {
  // The value runs from 0 to 1 and is rounded down, so 100 % appears only at the full value. With
  // 0.756, index 1 and three files the text is "75 %(2/3)"; a single file gets no counter.
  std::string text = fmt::format("{0} %", static_cast<int>(std::floor(value * 100)));
  if (totalDependencyFileCount >= 2)
    text += fmt::format("({0}/{1})", currentDownloadBundleIndex + 1, totalDependencyFileCount);
  TextProgress->SetText(text);
  ImageEpisodeIcon->fillAmount = value;
}

Routine UIDownloadEpisode::DownloadAssetBundle() {
  const Ref<BundleManager> bundles = BundleManager::instance;
  currentDownloadBundleIndex = 0;
  bundles->uiDownloadEpsiode = this;
  co_await bundles->LoadBundle(downloadBundleName);
  // The awaited load returns no result here, so success is judged by whether the bundle is now
  // loaded. On failure isDone stays false.
  if (!bundles->IsBundleLoaded(downloadBundleName)) co_return SetStateRetry();
  bundles->uiDownloadEpsiode = {};
  co_await WaitSeconds(1);
  isDone = true;
  Destroy(object(), 0.5f);
}

void UIDownloadEpisode::OnPressButtonRetry() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // Ends the previous routine first, so that two of them cannot both go on to set isDone and
  // destroy the object.
  StopAllRoutines();
  StartRoutine(DownloadAssetBundle());
}

void UIDownloadEpisode::OnPressButtonCancel() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // With both flags up, a cancelled download can be told from a finished one, which raises isDone
  // alone.
  isCancel = isDone = true;
  Destroy(object());
}

}  // namespace Fizzgrove
