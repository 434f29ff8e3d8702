/*
 * Gives the shop's screens common button handling, price labels and a delayed close. The labels
 * depend on whether the store is ready, so screens call the price functions again once it is.
 */
#include "shop/ShopWidgets.h"

#include "frame/SoundSFX.h"
#include "shop/IAPManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove::ShopWidgets {
namespace {

Routine CloseOnceOnTop(Ref<Popup> popup) {
  // Checks again until this popup is the current one, so the close can't hit another popup above
  // it.
  co_await WaitUntil([popup] { return PopupManager::Instance().CurrentPopup == popup; });
  popup->OnEventClose();
}

}  // namespace

void OnPress(Behaviour& screen, std::string_view button, Action<> handler) {
  screen.OnClick(button, {&screen, [handler] {
                            SoundSFX::Play(SFXIndex::ButtonClick);
                            handler();
                          }});
}

void ShowPrice(Ref<Button> buy, StoreProductType product, std::optional<float> listedDollars) {
  const auto& store = IAPManager::Instance();
  // A listed price of 4.99 reads "$4.99" until the store is ready; then the store's own label
  // replaces it.
  const bool useListed = listedDollars && !store.IsStoreInitialized;
  buy->Require<Text>("Label")->SetText(useListed ? fmt::format("${}", *listedDollars) : store.PriceLabel(product));
  // Before the store is ready the button stays pressable; afterwards it needs an available
  // product.
  buy->SetInteractable(!store.IsStoreInitialized || store.AvailableToPurchaseProduct(product));
}

void ShowNormalPrice(Ref<Text> struck, StoreProductType normal, StoreProductType sold) {
  if (!struck) return;
  const auto& store = IAPManager::Instance();
  SetActive(struck, sold != normal && store.IsStoreInitialized);
  struck->SetText(store.PriceLabel(normal));
}

void CloseWhenOnTop(Popup& popup) { popup.StartRoutine(CloseOnceOnTop(&popup)); }

}  // namespace Fizzgrove::ShopWidgets
