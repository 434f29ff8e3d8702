#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Shows the download of one episode's bundle. It removes itself when that is done or cancelled, and offers another try
// after a failure.
class UIDownloadEpisode : public Behaviour {
 public:
  // The file being downloaded, from 0; the bundle manager counts it up.
  int currentDownloadBundleIndex = 0;
  int totalDependencyFileCount = 1;
  bool isCancel = false, isDone = false;

  void SetData(int episodeNo, std::string bundleName, bool enableCloseButton);
  void SetProgress(float value);
  void OnPressButtonCancel();
  void OnPressButtonRetry();

  void Awake() override;

 private:
  void SetStateStart();
  void SetStateRetry();
  Routine DownloadAssetBundle();

  std::string downloadBundleName;
  Ref<Image> ImageEpisodeIcon;
  Ref<SceneObject> ObjRetryButton;
  Ref<Text> TextProgress, TextMessage;
};

}  // namespace Fizzgrove
