/*
 * Sets up a drink by colour and hits, and empties it layer by layer. BlockCrush filters by event
 * and colour, then hands over to CrushByForce, which applies neither filter.
 */
#include "board/blocks/containers/SpriteDrink.h"

#include "board/Slot.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void SpriteDrink::Initialize(int id, int extraHits) {
  constexpr int kTypesPerColor = 3;
  Initialize();
  DrinkID = id;
  level = extraHits + 1;
  // Each colour owns three consecutive types, so id 2 with one extra hit gives an offset of 7.
  // extraHits must stay within 0 to 2, or the type runs into the next colour's.
  blockType = IBlockType::SpriteDrink_1_HP1 + (kTypesPerColor * id + extraHits);
  ShowLevel();
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
  // A hit of the wrong colour uses up the event all the same.
  if (TakeHitOfThisEvent() && (DrinkID == fromCrushId || DrinkID == subId)) CrushByForce();
}

void SpriteDrink::CrushByForce() {
  if (destroying) return;
  LoseLayer();
  if (level > 0) return;
  CollectAtOnce(CollectBlockType::CarbonatedDrink);
  LeaveCell();
  Destroy(object(), kCrumbSeconds);
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
}

}  // namespace Fizzgrove
