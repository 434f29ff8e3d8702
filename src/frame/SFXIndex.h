/*
 * Names the sound effects as a scoped enum, whose values SoundSFX takes to find and play a clip.
 * No name has an explicit number, so each value is its position in the list, counted from 0. A
 * name put in the middle raises the value of every later one, which matters wherever a value is
 * kept as a number or reached by arithmetic.
 */
#pragma once

namespace Fizzgrove {

// Every sound effect. About half of them have a clip; SoundSFX holds the table.
// clang-format off
enum class SFXIndex {
  // Combo_1 is 0 and Combo_10 is 9, so the nth combo is Combo_1 plus n - 1 as long as these ten
  // stay together and in order. A zero-initialised SFXIndex is therefore Combo_1, not the absence
  // of a sound.
  Combo_1, Combo_2, Combo_3, Combo_4, Combo_5, Combo_6, Combo_7, Combo_8, Combo_9, Combo_10, Shuffle, TextDepth,
  SlidePopupShow, SlidePopupHide, ZoomPopupShow, ZoomPopupHide, GameClearPopupStar1, GameClearPopupStar2,
  // A name that ends in Loop carries no looping of its own: the caller asks for that with the loop
  // argument of SoundSFX::Play, which defaults to false.
  GameClearPopupStar3, GameClearPopupScoreCountEnd, GameClearPopupScoreCountLoop, GameBoardRotate, GameBoardMove,
  BlockRemove, BlockDrop, BlockMismatch, SweetFestivalFireworks, GameFailPopup, GameItemButtonClickHammer,
  GameItemButtonClickCrane, GameItemButtonClickCandyBomb, GameItemUseHammer, GameItemUseCandyBomb,
  GameItemUseCraneCatchBlock, GameItemUseCraneMoveLoop, GameItemUseCraneDropBlock, RescueBlockRemove,
  GingerManRemove, JamFilling, JamThrowing, JamDrop, Fusion, HVBombRemoveRand1of2, HVBombRemoveRand2of2,
  RainbowBombDamagedBlock, RainbowBombThrowEffect, RainbowBombEnd, RainbowBombLoop, RainbowBombStart, CandyBombStart,
  CandyBombRemove, CandyBombRollingLoop, CandyBombCandyBombMixRollingEnd, CandyBombCandyBombMixRollingLoop,
  SimpleBombRemove, SimpleSimpleBombMix, HVBombSimpleBombMix, HVBombMix, RainbowRainbowBombMix, ClickBlock,
  BlockSwap, MakeDailyRewardBuffItem, Collect, CollectFly, CollectGet, Bomb2x2Start, Bomb2x2End, ChocolateJailRemove,
  CrackerRemove, CrowMove, CrowBoomBlock, CrowFly, CrowFlyShort, CrowHit, JellyMake, ChameleonChangeColor,
  PastryBagAction, PastryBagChocolateJailCreate, PastryBagStun, RibbonCut, RibbonEnd, RibbonRoll, ClothButtonBreak,
  ClothButtonBreakFinal, YarnBreak, DigBlock, DigLastBlock, Dig5Move, DigLine, GreenSlimeParentHit, GreenSlimeMake,
  GreenSlimeRemove, GreenSlimeParentStun, GreenSlimeParentBreed, PocketballGoalIn, PocketballReachedTarget,
  SweetFestivalStart, SweetFestivalLoop, SweetFestivalEnd, GameStartGoalTargetNormal, GameStartGoalTargetMarzipath,
  GameStartGoalTargetBringDown, GameStartGoalTargetGingerman, GameStartGoalTargetVS, GameStartGoalTargetBonus,
  GameStartGoalTargetJelly, GameStartGoalTargetDigging, HardLevelEnd, ButtonClick, PopupShowAfterClick,
  PopupHideAfterClick, NewLevelOpen, HardLevelPopupOpen, BonusLevelOpen, SpecificLevelArrive, GetCoinStart,
  GetCoinEnd, GetCoin, GetLifeStart, GetLifeEnd, GetLife, BuyBooster, IncreaseBooster, MarioEffectZoomIn1,
  MarioEffectZoomIn2, PopupOpenEffectHigh, PopupOpenEffectMid, PopupOpenEffectLow, PopupOpenEffectSlide,
  DailyBonusGet, DailyBonusOpen, Scroll, DecreaseLifeEffect, SpecificLevelBonus, RandomBoxReward,
  RandomBoxOpenRestBox, RandomBoxPopupOpen, GretelYawn, GretelStartSleep, GretelWakeUp, GretelTutorial_1,
  GretelTutorial_2, GretelAppear, GretelExit, GretelFail, GretelHi, GretelCry, GretelClap, GretelRemain5Move,
  GretelYes, WitchYawn, WitchHahaha, WitchAttack, WitchFail, WitchMove, WitchDamaged, SystemDelicious, SystemYummy,
  SystemGretelsTurn, SystemWitchsTurn, WaterSeed, ExplosionTree, DropSeed, GrowTree, GrowTreeFinal, DigGround,
  GetCandyLoop, GetCandyEnd, MakeCandy, CandyArrow, NeedMoreStar, Alien, Alien_2, FortuneCookie, OpenChainLetter,
  OCCFinalPopupGingle, GetToken, OCCLevelClearEffect, OCCLevelFailEffect, LeagueUp, LeagueDown, CookieFly, CookieGet,
  // No count or end marker follows, so SlotGameLuckySlot is the upper bound of the range, and a
  // name added after it moves that bound.
  BoosterRocket, SlotGameStart, SlotGameReelStop, SlotGameReward, SlotGameLuckySlot,
};
// clang-format on

}  // namespace Fizzgrove
