/*
 * Hands the concrete behaviour classes of the board's pieces and effects to RegisterBehaviours, in
 * four calls grouped by kind: blocks, special chips, combination effects and play effects. The
 * classes are passed as template arguments, so nothing is created here and no state is kept. A
 * class added to a list also needs its header among the includes.
 */
#include "board/Behaviours.h"
#include "board/blocks/ChocolateJail.h"
#include "board/blocks/Crunky.h"
#include "board/blocks/Dig.h"
#include "board/blocks/DigBlank.h"
#include "board/blocks/NumberChocolateBlock.h"
#include "board/blocks/RockCandy.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/FruitsBox.h"
#include "board/blocks/containers/FruitsBoxDragEnable.h"
#include "board/blocks/containers/MilkCarton.h"
#include "board/blocks/containers/Pocket.h"
#include "board/blocks/containers/SpriteDrink.h"
#include "board/blocks/creatures/Crow.h"
#include "board/blocks/creatures/GreenSlimeChild.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/MagicalCrow.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/blocks/creatures/RescueFriend.h"
#include "board/blocks/threads/ConnectionObj.h"
#include "board/blocks/threads/Ribbon.h"
#include "board/blocks/threads/Yarn.h"
#include "board/combinations/BandMixEffect.h"
#include "board/combinations/Chip2x2Chip2x2MixEffect.h"
#include "board/combinations/Chip2x2HVBombMixEffect.h"
#include "board/combinations/Chip2x2MixEffect.h"
#include "board/combinations/Chip2x2SimpleBombMixEffect.h"
#include "board/combinations/HVBombMixEffect.h"
#include "board/combinations/RainbowBombMixEffect.h"
#include "board/combinations/RainbowChipMixEffect.h"
#include "board/combinations/RainbowRainbowMixEffect.h"
#include "board/combinations/SimpleSimpleMixEffect.h"
#include "board/specials/Chip2x2.h"
#include "board/specials/Chip2x2Homing.h"
#include "board/specials/ColorHBomb.h"
#include "board/specials/ColorVBomb.h"
#include "board/specials/NumberChocolateChip.h"
#include "board/specials/OreoCracker.h"
#include "board/specials/RainbowBomb.h"
#include "board/specials/SimpleBomb.h"
#include "play/effects/AnimationController.h"
#include "play/effects/Decorations.h"
#include "play/effects/GetBlockEffect.h"
#include "play/effects/Lightning.h"
#include "play/effects/ParticleEffect.h"
#include "play/effects/ScoreEffect.h"

namespace Fizzgrove {

void RegisterPieceBehaviours() {
  // Abstract bases have no entry. BlockInterface and ChipCover still have pure virtual methods, so
  // no object of them can exist; what they do reaches the game through derived classes such as
  // ChocolateJail.
  RegisterBehaviours<CandyFactory, ChocolateJail, ConnectionObj, Crow, Crunky, Dig, DigBlank, FruitsBox,
                     FruitsBoxDragEnable, GreenSlimeChild, GreenSlimeParent, MagicalCrow, MilkCarton,
                     NumberChocolateBlock, PastryBag, Pocket, RescueFriend, Ribbon, RockCandy, SpriteDrink, Yarn>();
  // NumberChocolateChip here and NumberChocolateBlock above are separate classes, so each needs
  // its own entry.
  RegisterBehaviours<Chip2x2, Chip2x2Homing, ColorHBomb, ColorVBomb, NumberChocolateChip, OreoCracker, RainbowBomb,
                     SimpleBomb>();
  // The horizontal and vertical SimpleBomb mixes are two classes without headers of their own
  // names, so this list has eleven types for the ten combination headers.
  RegisterBehaviours<SimpleHBombMixEffect, SimpleVBombMixEffect, Chip2x2Chip2x2MixEffect, Chip2x2HVBombMixEffect,
                     Chip2x2MixEffect, Chip2x2SimpleBombMixEffect, HVBombMixEffect, RainbowBombMixEffect,
                     RainbowChipMixEffect, RainbowRainbowMixEffect, SimpleSimpleMixEffect>();
  // Thirteen types stand against six effect headers, so a missing header of the same name does not
  // mean that an entry is stale.
  RegisterBehaviours<AnimationController, AnimationBoardLine, AnimationBringdownEntry, AnimationBringdownExit,
                     AnimationGingermanUnderTile, AnimationMarzipathExit, AnimationMilk, AnimationRailPortal,
                     GetBlockEffect, Lightning, ParticleEffect, ParticleEffectIncChildren, ScoreEffect>();
}

}  // namespace Fizzgrove
