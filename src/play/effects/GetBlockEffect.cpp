/*
 * Gives the picture the sprite for its id and at once books the object's return to the pool, 1.5
 * seconds later.
 */
#include "play/effects/GetBlockEffect.h"

#include "board/BoardManager.h"
#include "board/spawn/Pooling.h"
#include "data/ServerItemIndex.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void GetBlockEffect::Init(int getId) {
  constexpr float kSeconds = 1.5f;
  const UIManager& ui = UIManager::Instance();
  // Ids from 0 up to the colour count pick the overload for chip colours; the cast picks the other
  // one.
  Require<Image>("Picture")->SetSprite(getId >= 0 && getId < kChipColorCount
                                           ? ui.GetServerRewardItemTypeSprite(getId)
                                           : ui.GetServerRewardItemTypeSprite(static_cast<ServerItemIndex>(getId)));
  ReturnToPool(object(), kSeconds);
}

}  // namespace Fizzgrove
