/*
 * Numbers the objects of the "GameEffect" pool, many of them in runs that callers index by colour
 * or kind. Each colour run holds six types from red to purple, and the first type of a run is the
 * base to which SpawnStringEffect adds the index. The order inside a run is therefore part of its
 * meaning, and so is its length. Several numbers, such as 30, 31 and 168 to 171, belong to no
 * type.
 */
#pragma once

namespace Fizzgrove {

// The objects of the "GameEffect" pool.
// clang-format off
enum class SpawnStringEffectType {
  SimpleChipCrushRed = 0, SimpleChipCrushOrange, SimpleChipCrushYellow, SimpleChipCrushGreen, SimpleChipCrushBlue,
  SimpleChipCrushPurple,
  BombCrushRed = 6, BombCrushOrange, BombCrushYellow, BombCrushGreen, BombCrushBlue, BombCrushPurple,
  HBombCrushRed = 12, HBombCrushOrange, HBombCrushYellow, HBombCrushGreen, HBombCrushBlue, HBombCrushPurple,
  VBombCrushRed = 18, VBombCrushOrange, VBombCrushYellow, VBombCrushGreen, VBombCrushBlue, VBombCrushPurple,
  RainbowThrow = 24, BombBombMixCrush, HBombBombMixCrush, VBombBombMixCrush, HVBombMixCrush, RainbowRainbowMixRemove,
  JamShootRed = 32, JamShootOrange, JamShootYellow, JamShootGreen, JamShootBlue, JamShootPurple,
  JamSpreadRed = 38, JamSpreadOrange, JamSpreadYellow, JamSpreadGreen, JamSpreadBlue, JamSpreadPurple,
  // From here to 79 six colour runs lie end to end: Make, Remove and Line for the HV mix, then the
  // same three for the bomb mix. The same colour in the next run is always 6 further on.
  SmallCandyHVMixMakeRed = 44, SmallCandyHVMixMakeOrange, SmallCandyHVMixMakeYellow, SmallCandyHVMixMakeGreen,
  SmallCandyHVMixMakeBlue, SmallCandyHVMixMakePurple,
  SmallCandyHVMixRemoveRed = 50, SmallCandyHVMixRemoveOrange, SmallCandyHVMixRemoveYellow, SmallCandyHVMixRemoveGreen,
  SmallCandyHVMixRemoveBlue, SmallCandyHVMixRemovePurple,
  SmallCandyHVMixLineRed = 56, SmallCandyHVMixLineOrange, SmallCandyHVMixLineYellow, SmallCandyHVMixLineGreen,
  SmallCandyHVMixLineBlue, SmallCandyHVMixLinePurple,
  SmallCandyBombMixMakeRed = 62, SmallCandyBombMixMakeOrange, SmallCandyBombMixMakeYellow, SmallCandyBombMixMakeGreen,
  SmallCandyBombMixMakeBlue, SmallCandyBombMixMakePurple,
  SmallCandyBombMixRemoveRed = 68, SmallCandyBombMixRemoveOrange, SmallCandyBombMixRemoveYellow,
  SmallCandyBombMixRemoveGreen, SmallCandyBombMixRemoveBlue, SmallCandyBombMixRemovePurple,
  SmallCandyBombMixLineRed = 74, SmallCandyBombMixLineOrange, SmallCandyBombMixLineYellow, SmallCandyBombMixLineGreen,
  SmallCandyBombMixLineBlue, SmallCandyBombMixLinePurple,
  ScoreEffect = 80,
  // The swallow effects start at 82, not at the 81 of the light, so the kind is added to
  // BringDownEffectSwallowHat.
  BringDownEffectLight = 81, BringDownEffectSwallowHat, BringDownEffectSwallowBag, BringDownEffectSwallowShoes,
  BringDownEffectTrail, BringDownUIEffectDecrease,
  RescueFriendCrush = 87, RescueFriendCollect, FillingSweetMilk, FillingSweetMilkDiagonal,
  CandyCollectTailRed = 91, CandyCollectTailOrange, CandyCollectTailYellow, CandyCollectTailGreen,
  CandyCollectTailBlue, CandyCollectTailPurple,
  // Lies 6 above the plain tails, colour for colour: CandyCollectTailGreen is 94 and
  // CandyCollectTailBlockGreen is 100.
  CandyCollectTailBlockRed = 97, CandyCollectTailBlockOrange, CandyCollectTailBlockYellow, CandyCollectTailBlockGreen,
  CandyCollectTailBlockBlue, CandyCollectTailBlockPurple,
  CollectMakeCandyBlock = 103, CollectMakeRainbowBlock,
  TextEffect5Move = 105, TextEffectShuffle, TextEffectSweetParty,
  JellyLayerMake = 108,
  PastryBagAction = 109, PastryBagDamaged, PastryBagCrushed, ThrowingChocolateDrop, ChocolateJailMake,
  ChameleonChipIdle = 114, ChameleonChipAction, CollectBonusReward,
  RemoveRibbonHV = 117, RemoveRibbonCorner, RemoveRibbonCornerReverse, RemoveRibbonEdge, RemoveRibbonStart,
  RemoveRibbonEnd, RemoveRibbonRolling, RemoveRibbonRollingEnd, RemoveKnotHP1, RemoveKnotHP2, RemoveKnotHP3,
  // The Finish types exist for HP2 and HP3 only, each 2 above its plain counterpart: 129 and 131,
  // 130 and 132.
  RemoveClothButtonHP1 = 128, RemoveClothButtonHP2, RemoveClothButtonHP3, RemoveClothButtonHP2Finish,
  RemoveClothButtonHP3Finish, RemoveYarn,
  SuccessBuyMove = 134, SuccessBuyMagicHammer,
  SuccessBuyCandyPack = 137,
  SuccessBuyBoosterHBomb = 139, SuccessBuyBoosterVBomb, TextEffectAddStuffs, UIEffectAddMove,
  RainbowIdleAnimation = 144,
  PastryBagStunStart = 145, PastryBagStunLoop, PastryBagStunEnd,
  GreenSlimePop = 148, GreenSlimeParentStunStart, GreenSlimeParentStunLoop, GreenSlimeParentStunEnd,
  GreenSlimeParentBreed, GreenSlimeParentDeathStart,
  // The order is T, B, R, L, and each End type lies 4 above its Start type. The pocket goals below
  // run top, bottom, right, left in the same way.
  GreenSlimeBreedingStartT = 154, GreenSlimeBreedingStartB, GreenSlimeBreedingStartR, GreenSlimeBreedingStartL,
  GreenSlimeBreedingEndT = 158, GreenSlimeBreedingEndB, GreenSlimeBreedingEndR, GreenSlimeBreedingEndL,
  PocketGoalInTop = 162, PocketGoalInBottom, PocketGoalInRight, PocketGoalInLeft, PocketCollectFinish,
  // Stands apart from GreenSlimeParentDeathStart, which is 153, so adding 1 to the start gives
  // GreenSlimeBreedingStartT and not this loop.
  GreenSlimeParentDeathLoop = 167,
  FXGetBlock = 172,
  Chip2x2CrushRed = 173, Chip2x2CrushOrange, Chip2x2CrushYellow, Chip2x2CrushGreen, Chip2x2CrushBlue,
  Chip2x2CrushPurple,
  Chip2x2HoveringRed = 179, Chip2x2HoveringOrange, Chip2x2HoveringYellow, Chip2x2HoveringGreen, Chip2x2HoveringBlue,
  Chip2x2HoveringPurple,
  FX_2x2Hit = 185,
  // One past FX_2x2Hit. The name table holds this many entries and answers a type from here on
  // with a warning and an empty name.
  Max = 186,
};
// clang-format on

// The type that lies `steps` further on, such as that of another colour.
constexpr SpawnStringEffectType operator+(SpawnStringEffectType first, int steps) {
  // Neither the end of a run nor Max is checked: Chip2x2HoveringRed + 6 is 185, which is
  // FX_2x2Hit.
  return static_cast<SpawnStringEffectType>(static_cast<int>(first) + steps);
}

}  // namespace Fizzgrove
