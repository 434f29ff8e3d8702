#pragma once

#include <optional>

#include "frame/Prelude.h"
#include "shop/StoreProductType.h"

namespace Fizzgrove {

class Popup;

// What the shop's screens do alike.
namespace ShopWidgets {

// Adds a handler, and the click sound, to the required button of that name.
void OnPress(Behaviour& screen, std::string_view button, Action<> handler);
// Labels a buy button with the product's price and lets it follow the product's availability. Until the store is ready
// it shows `listedDollars`, or else the product table's price.
void ShowPrice(Ref<Button> buy, StoreProductType product, std::optional<float> listedDollars = {});
// Shows the normal product's price, struck out, while a variant is sold in its place.
void ShowNormalPrice(Ref<Text> struck, StoreProductType normal, StoreProductType sold);
// Closing always takes the top popup, so one that closes itself must wait for any that opened over it meanwhile.
void CloseWhenOnTop(Popup& popup);

}  // namespace ShopWidgets
}  // namespace Fizzgrove
