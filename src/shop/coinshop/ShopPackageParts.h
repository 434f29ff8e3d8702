#pragma once

#include <vector>

#include "data/ServerItemIndex.h"
#include "frame/Prelude.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

// The picture of a bundle. Its <data product sprite at> rows give one for each product, shown in its image "Art".
class ShopPackageImage : public Behaviour {
 public:
  struct PackageSpriteInfo {
    StoreProductType ProductType = StoreProductType::None;
    const Sprite* PackageSprite = nullptr;
    Vec2 Position{0};
  };

  void Configure(const Properties& properties) override;
  // A product without a row leaves the picture as it is.
  void SetImage(StoreProductType product);

 private:
  std::vector<PackageSpriteInfo> _spriteInfos;
};

// One of the things in a bundle or a pack: its image "Icon" and its text "Count".
class ShopPackageItemUI : public Behaviour {
 public:
  void SetUI(ServerItemIndex item, int amount);
};

}  // namespace Fizzgrove
