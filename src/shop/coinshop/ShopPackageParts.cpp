/*
 * Fills in the picture of a bundle, and the icon and count of a thing in it.
 */
#include "shop/coinshop/ShopPackageParts.h"

#include <algorithm>

#include "ui/UIManager.h"

namespace Fizzgrove {

void ShopPackageImage::Configure(const Properties& properties) {
  for (const Properties& row : properties.Rows()) {
    PackageSpriteInfo& info = _spriteInfos.emplace_back();
    row.Read("product", info.ProductType);
    row.Read("sprite", info.PackageSprite);
    row.Read("at", info.Position);
  }
}

void ShopPackageImage::SetImage(StoreProductType product) {
  // With two rows for one product, the first wins.
  const auto info = std::ranges::find(_spriteInfos, product, &PackageSpriteInfo::ProductType);
  if (info == _spriteInfos.end()) return;
  const Ref<Image> art = Require<Image>("Art");
  art->SetSprite(info->PackageSprite);
  // The native size comes from the sprite, so the sprite has to be set first.
  art->SetNativeSize();
  art->object()->SetLocalPosition(info->Position);
}

void ShopPackageItemUI::SetUI(ServerItemIndex item, int amount) {
  Require<Image>("Icon")->SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
  Require<Text>("Count")->SetText(fmt::format("x{}", amount));
}

}  // namespace Fizzgrove
