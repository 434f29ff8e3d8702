/*
 * Lists the fixed choices that a report can carry, as scoped enumerations without logic. A caller
 * picks a member, and `AppEventManager::GetLogTypeString` turns its name into text: underscores
 * become spaces, then an x, y or z standing alone between spaces becomes a colon, hyphen or plus
 * sign. A new name must therefore avoid such a lone letter unless the sign is wanted.
 */
#pragma once

// The values that callers hand to reports. Member names are sent as text (see AppEventManager::GetLogTypeString), so
// they are part of the report format: do not respell them.

namespace Fizzgrove {

// Where a rewarded ad or an interstitial was offered.
enum class AdAccessedBy {
  // Sent as "Life Icon from Lobby". Names without underscores, such as `AlienMessage`, go out
  // unchanged.
  Life_Icon_from_Lobby,
  No_more_life_Popup,
  No_more_life_Automatic_Popup,
  BounsLevelBall_from_Lobby,
  BounsLevelBall_Automatic_Popup,
  Levelball_from_Lobby,
  GameStart_Automatic_Popup,
  Coin_Store_Popup,
  Coin_Store_Automatic_Popup,
  Coin_ADReward_Popup,
  AD_Booster_Icon_from_Ingame,
  AD_Package_Popup,
  AlienMessage,
  OneCoin_RewardAD_Retry_popup,
  AD_Help_Popup,
  Level_Result_Popup,
  LevelReward_Popup,
  Guest_GameStartPopup_RankingUI,
  LifeMessage,
  StepSpinPopup,
  StepSpinTutorialPopup,
  Level_Clear_Click_Next_Button,
  Game_Continue,
  Game_Start_HV_Booster,
  Game_Retry,
  Game_Exit,
  Game_Start,
  Game_Fail,
  Game_Clear,
  DailySpin,
  DailyFreeCoin,
  PreMoveBooster,
  First_Session_Game_Start,
  RewardBox,
  Spin_AdFreeReward,
  Bonus_Coin,
  Game_Start_Popup,
  Double_Reward,
  PartyTimeFreePoint,
  PartyTimeKeepPoint,
  DailyQuestChange,
  Etc,
};

// What a rewarded ad pays. Reports carry a label for it, never its number.
enum class AdRewardType {
  None,
  Life,
  PlayWithItem,
  MessageLife,
  BonusLevelKey,
  Coin,
  ViralTime,
  OneCoin,
  Help,
  Star,
  SpecificTime,
  // `SpecificTime` is 10, so 11 to 13 name no member. Code that turns a number into this type must
  // allow for the gap, and a member added before this one must not run into 14.
  StartMove3 = 14,
};

// What coins are spent on.
enum class CoinCategory {
  Null,
  InGameItem,
  Life,
  Move,
  DailySpin,
  PlayBonusGame,
  EventPopup,
  AutomaticPopup,
  PreBooster,
  DailyBonusLevel,
  RandomBox,
  BonusBox,
  CommonEventPack,
  SeasonSpinEvent,
  Halloween_Slot,
  Halloween_Event,
  SaintPatrick_Slot,
  SaintPatrick_Event,
  Sale_Event,
  DailyQuest,
};

// The kind of a real-money product.
enum class CoinPurchasedProductType {
  Regular_Coin_Pack,
  Starter_Pack_1,
  Cohort_Sale_Pack,
  Cohort_Bonus_Item_Pack,
  Unlimited_Life_Pack,
  Buyback_Pack,
  Ingame_Item_Pack,
  // Becomes "Push : 1 More Expensive Proposal". The doubled underscores are what leave a space on
  // each side of the colon.
  Push__x__1_More_Expensive_Proposal,
  Push__x__1_More_Ingame_Item_Pack,
  Push__x__1_Regular_Coin_Pack,
  Double_Coin_Pack,
  Step_Double_Coin_Pack,
  Super_Sale_Coin_Pack,
  BoosterPackBomb,
  BoosterPackHammer,
  BoosterPackHBomb,
  BoosterPackVBomb,
  BoosterPackBomb2,
  BoosterPackCoin9,
  BoosterSeasonalEventPack1,
  BoosterSeasonalEventPack2,
  PeriodEventSeasonalEventPack,
  Candy_Bundle,
  Burst_Bundle,
  Sweet_Bundle,
  VIP_Bundle,
  VVIP_Bundle,
  NoAdsPack,
  StepSalePack_1,
  StepSalePack_2,
  StepSalePack_3,
  StepSalePack_4,
  StepSalePack_5,
  PiggyBankPack,
  Special_Offer1,
  Special_Offer2,
  Special_Offer3,
  HalloweenEventPack_1,
  HalloweenEventPack_2,
  SaintEventPack_1,
  SaintEventPack_2,
  Sale_Event,
  HiddenStarter_Pack,
  Etc,
};

// How coins or items were earned.
enum class ItemEarnedBy {
  Initial_Coin_for_New_Player,
  // Becomes "Timed Replenish : While Gone", which keeps it apart from the next member only by its
  // last word.
  Timed_Replenish__x__While_Gone,
  Timed_Replenish__x__While_Playing,
  Free_Replenish__x__First_Time_No_More_Lives,
  Free_Lives_for_New_Player,
  Free_Replenish,
  Initial_Water_for_New_Player,
  Initial_Items_When_Unlocked,
  Initial_Star_Candy_for_New_Player,
  Level_Clear_Reward,
  Viral_Alien,
  Daily_Bonus_Level_Reward,
  Purchased_with_Real_Money,
  Purchased_with_Coins,
  Bonus_Level_Reward,
  Daily_Bonus,
  Daily_Bonus_Double_Watch_AD,
  Event_Reward,
  CS_Reward,
  Fanpange_Reward,
  Welcome_Back_Bonus,
  Become_a_Hero_Reward,
  Facebook_Login_Reward,
  Daily_Spin_Bonus,
  AD_Watching_Reward,
  Package_Product,
  Fast_Level_Achievement_Reward,
  Friends_Help,
  Hard_Level_Reward,
  Metagame__x__Tree_Reward,
  Rating_Reward,
  OneCoin,
  Step_Spin_Bonus,
  Reward_Life_Message,
  Guest_Bonus,
  Random_Box,
  League,
  Second_Level_Clear_Reward,
  Quest_Reward,
  Quest_All_Clear_Reward,
  Step_Spin_Tutorial,
  BonusBox,
  Free_Coin,
  PiggyBankPack,
  CommonEventPack,
  HalloweenEvent,
  HalloweenEventPack,
  SaintPatickEvent,
  SaintPatickEventPack,
  Sale_Event,
  Other_Reward,
  DailyQuest,
};

// The offer popup of a purchase funnel.
enum class PurchaseTypeOfPopup {
  Regular_Coin_Store,
  Starter_Pack_Popup,
  Cohort_Sale_Popup__x__2nd_Purchase,
  Unlimited_Life_Pack,
  Buyback_Pack,
  Ingame_Item_Pack,
  Push__x__1_More_Expensive_Proposal,
  Push__x__1_More_Ingame_Item_Pack,
  // Names the popup that made the offer, not what was sold; the product's counterpart is
  // `Push__x__1_Regular_Coin_Pack`.
  Push__x__1_Regular_Coin_Store,
  Double_Coin_Store,
  Step_Double_Coin_Store,
  BoosterPackBomb,
  BoosterPackHammer,
  BoosterPackHBomb,
  BoosterPackVBomb,
  BoosterPackBomb2,
  // The word order differs from `BoosterPackCoin9` among the products, so popups and products
  // cannot be paired by comparing names.
  BoosterCoin9Pack,
  BoosterSeasonalEventPack1,
  BoosterSeasonalEventPack2,
  PeriodEventSeasonalEventPack,
  NoAdsPack,
  StepSalePackage,
  PiggyBankPack,
  GameOver,
  Special_Offer1,
  Special_Offer2,
  Special_Offer3,
  HalloweenOffer1,
  HalloweenOffer2,
  SaintPatrickOffer1,
  SaintPatrickOffer2,
  Sale_Event,
  HiddenStarter_Pack_Popup,
  Others,
};

// Listed in the order in which a player gets through the funnel, from 0 to 2. A cancelled purchase
// has no member, as it is not a step reached.
enum class PurchaseReachedStep { PopupOpened, ClickedPurchaseButton, Purchased };

// Starts with `None`, so an opened popup is 1 here but 0 in `PurchaseReachedStep`; never carry
// numbers from one to the other.
enum class AdCompletedStepReached { None, Popup_Opened, Clicked_ADWatching_Button, Completed };

enum class SessionStartedAs { Resumed, Relaunched, First_Launch };

// `Null` is reported as "N/A". (The capitalised spelling is a macro of the C library.)
enum class LevelPlayType {
  Normal,
  Hard_Level,
  Bonus_Level,
  // Becomes "Friend Help - Normal": the y between doubled underscores stands for the hyphen.
  Friend_Help__y__Normal,
  Friend_Help__y__Hard_Level,
  One_Coin,
  Etc,
  Daily_Bonus_Level,
  Null,
};

// `None` is the initial value in `AppEventTempBox`, standing for a popup that has not been closed
// by any of the other choices.
enum class StageClearPopupClosedAction { None, Next, Invite, Close };

// Counts from 1, so `ICON` is 2 and `ETC` is 3, and a zero-initialized value matches no member.
enum class eHalloweenSlotAccessed { AUTOMATIC = 1, ICON, ETC };

enum class eHalloweenSpinType { Free, Coin, ETC };

// Becomes "Free +5 Moves for First Time Failure". The single underscore after the z is used up by
// the replacement, so the plus sign touches the digit.
enum class FreeMovePackPurchasedBy { Free__z_5_Moves_for_First_Time_Failure };

enum class GetPermissionActionType { Impression, Response_Confirm, Response_Later };

enum class GetPermissionAccessedBy {
  AcceptDialog,
  AutomaticPopup,
  InvitePopup,
  LeaderBoard_GameStart,
  LeaderBoard_GameEnd,
  LeaderBoard_LobbyIcon,
  GetHelp,
  AskForLives,
  MessageCenter,
  ETC,
};

// `Life_Icon_from_Lobby` and `No_more_life_Automatic_Popup` also exist in `AdAccessedBy` and give
// the same text, so only the event or parameter can tell the two apart.
enum class LifeAccessedBy {
  Life_Icon_from_Lobby,
  No_more_life_Automatic_Popup,
  Message_Center,
  Friends_Ranking_UI,
  Etc
};

// Taken by `SendAppEventLifeConsumed`, which has an empty body, so these names reach no service
// that way.
enum class PlayerAction { Game_Over, Player_Did_Quit, Terminated_Unfinished };

}  // namespace Fizzgrove
