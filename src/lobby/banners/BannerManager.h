#pragma once

#include "frame/SingletonBehaviour.h"
#include "lobby/banners/BannerType.h"

namespace Fizzgrove {

class Banner;
class BannerList;

// Opens notice banners by kind in the popup layer, and counts those that are open.
class BannerManager : public SingletonBehaviour<BannerManager> {
 public:
  int OpenedBannerCount = 0;

  // Logs and answers empty for a kind that has no template.
  Ref<Banner> Open(BannerType type);
  void Close() { --OpenedBannerCount; }

 private:
  Ref<BannerList> m_BannerList;
};

}  // namespace Fizzgrove
