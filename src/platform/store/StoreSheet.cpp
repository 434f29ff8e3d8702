/*
 * Shows a product's title and price and passes the player's yes or no to the callback given to
 * Show. The buttons and the back key all end in Answer, which removes the sheet along with the
 * reply.
 */
#include "platform/store/StoreSheet.h"

#include "engine/Engine.h"

namespace platform {

using namespace engine;

Ref<StoreSheet> StoreSheet::Show(const StoreProduct& product, Action<bool> onAnswer) {
  const Ref<StoreSheet> sheet = Instantiate<StoreSheet>("StoreSheet");
  sheet->onAnswer_ = std::move(onAnswer);
  sheet->Require<Text>("Product")->SetText(product.title);
  sheet->Require<Text>("Price")->SetText(product.localizedPriceString);
  return sheet;
}

void StoreSheet::Awake() {
  OnClick("Buy", {this, [this] { Answer(true); }});
  OnClick("Cancel", {this, [this] { Answer(false); }});
}

void StoreSheet::Update() {
  if (Input::Released(Key::Back)) Answer(false);
}

void StoreSheet::Answer(bool confirmed) {
  Destroy(object());
  onAnswer_(confirmed);
}

}  // namespace platform
