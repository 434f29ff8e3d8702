/*
 * Creates banners from the template list, which is loaded on the first call. A banner is counted
 * only once its template is found, because each closing banner takes one off the count.
 */
#include "lobby/banners/BannerManager.h"

#include "lobby/banners/Banner.h"
#include "lobby/banners/BannerList.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

Ref<Banner> BannerManager::Open(BannerType type) {
  if (!m_BannerList) m_BannerList = Instantiate<BannerList>("BannerList", object());
  const std::string design = m_BannerList->GetBanner(type);
  if (design.empty()) {
    Log::Error("The banner {} has no template", EnumName<-1, 3>(type));
    return {};
  }
  ++OpenedBannerCount;
  return Instantiate<Banner>(design, PopupManager::Instance().ParentPopupGroup);
}

}  // namespace Fizzgrove
