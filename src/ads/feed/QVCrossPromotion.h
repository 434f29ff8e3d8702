#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/feed/QVCPData.h"
#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

// A view that waits for the feed's images.
class IQVCrossPromotionObserver {
 public:
  virtual ~IQVCrossPromotionObserver() = default;
  virtual void SetImage() = 0;
};

// The studio's image feed: it says whether another game is promoted and names its icon, banner and popup picture. It is
// fetched once a run; the pictures are cached as files and handed to the views that have registered.
class QVCrossPromotion : public SingletonBehaviour<QVCrossPromotion> {
 public:
  void LoadData();
  // The observer is served once, when the images are ready.
  void AddObserver(Ref<IQVCrossPromotionObserver> observer);
  // Null when that picture could not be had.
  const Sprite* GetTexture(QVXPMSource source) const { return textures_.at(static_cast<int>(source)).get(); }
  // Reports an impression.
  void OnShow();
  // Opens the promoted game's store page.
  void OnPressBanner(QVXPMSource source);

  void Update() override;

  bool IsEnable = false;
  bool IsCompleted = false;
  QVCPData data;

 private:
  void OnRequestFinishedXPMInfo(const HttpResponse& response);
  Routine ImageCachingOrDownload();
  Routine downloadImage(std::string url, std::string fileName, QVXPMSource source);

  std::array<std::shared_ptr<Sprite>, 3> textures_;
  std::vector<Ref<IQVCrossPromotionObserver>> listObserver;
};

}  // namespace Fizzgrove
