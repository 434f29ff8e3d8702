/*
 * Numbers the kinds of popup and declares the function that names them. The name is more than a
 * label, because PopupList looks for a template under it: an enumerator and its template have to
 * be renamed together. The values are implicit and count up from the first, so a kind inserted in
 * the middle raises the number of each one after it, which matters wherever a number is stored.
 */
#pragma once

#include <string_view>

namespace Fizzgrove {

// The kinds of popup. A kind opens from the template that has its name.
// clang-format off
enum class PopupType {
  // Stands for no popup: the manager's current type has this value while it is idle. Being -1, it
  // lets the real kinds start at 0, and ToString covers it because its range begins there.
  PopupNone = -1,
  // The six kinds on this line are 0 to 5, so PopupInAppPurchaseFailed on the next one is 6.
  PopupCommonYesNo, PopupCommonInfo, PopupCommonAlarm, PopupGameStart, PopupInviteFriends, PopupGameMessageStart,
  PopupInAppPurchaseFailed, PopupGameOver, PopupGameQuit, PopupTutorial, PopupShopLife, PopupShopCoin,
  PopupInGameItemStore, PopupFriendPermission, PopupUpdate, PopupUpdateForce, PopupConnectionLost, PopupComingSoon,
  PopupAppQuit, PopupRequest, PopupEventDailyReward, PopupSetting, PopupDebugRevisionLog, PopupBonusLevel,
  PopupEventSpecificLevelBonus, PopupRating, PopupRecvGetHelp, PopupGetHelpFail, PopupBonusLevelClear,
  PopupOneCoinChallengeEntrance, PopupOneCoinChallengeStart, PopupOneCoinChallengeFail, PopupOneCoinChallengeExit,
  PopupInductSocialLogin, PopupStarterPack, PopupTutorialBlockerMessage, PopupCohortSale,
  PopupAskSocialLoginByGetHelp, PopupStoryTellingMessage, PopupRatingReward, PopupEventDailySpinReward,
  // The show sound in the Popup base class leaves out PopupRewardItems.
  PopupRewardItems, PopupGameOverCollectInfo, PopupInviteAddressBookFriends, PopupVideoLife,
  PopupMorvaneCrossPromotion, PopupConnectionLostRetry, PopupVideoCoin, PopupMaintenance, PopupBonusLevelStart,
  PopupGetWaterByTime, PopupVideoPackage, PopupLuckyLetter, PopupTreeList, PopupOneCoinChallengeReward,
  PopupOneCoinChallengeCaution, PopupFortuneCookie, PopupVideoOneCoin, PopupVideoHelp, PopupGacha,
  PopupEventStepSpinReward, PopupDailyBonusLevelReward, PopupDailyBonusLevelStart, PopupDailyBonusLevelSeeYouAgain,
  // A kind with a number at its end is separate from the one without: PopupShopLife2 has its own
  // template name, and PopupShopLife on top does not keep it from opening.
  PopupUpdateNews, PopupShopLife2, PopupBoosterPack, PopupBuyBack, PopupDailyBonusLevelGameMessageStart,
  PopupCSReward, PopupSecretSale, PopupBoosterPack2, PopupCoinShop2, PopupCoinDoubleShop, PopupLeagueRanking,
  PopupAppQuitCrossPromotion, PopupLeagueStart, PopupLeagueInfo, PopupRewardLeague, PopupLeagueTutorial,
  PopupQuestList, PopupQuestReward, PopupQuestTip, PopupCoinSpinTutorial, PopupCoinSaleShop, PopupCoinSale,
  PopupQuestReset, PopupLiteTutorial, PopupLiteDailyBonusReward, PopupBoosterPackCandyPack, PopupBoosterPackHammer,
  PopupBoosterPackHBomb, PopupBoosterPackVBomb, PopupBoosterPackCandyPack2, PopupPeriodEventChristmasPack,
  PopupBonusLevelClearReward, PopupGameClearNew, PopupPiggyBank, PopupSeansonSpinEventBlackFriday,
  PopupSeansonSpinEventChristmas, PopupBoosterChristmasPack1, PopupBoosterChristmasPack2, PopupBoosterValentinePack1,
  PopupBoosterValentinePack2, PopupPeriodEventValentinePack, PopupSeansonSpinEventValentine, PopupHiddenNoAdsPack,
  PopupTileGalaVote, PopupBoosterPackCoin9, PopupSpecialOffer_1, PopupSpecialOffer_2, PopupSpecialOffer_3,
  PopupCommonCustom, PopupPartyTimeAlert, PopupSlotGame, PopupSlotSale, PopupSaintPatrick, PopupSaintSale,
  PopupNoAds, PopupInGamePig, PopupCouponPoint, PopupCouponEffect, PopupSaleEvent, PopupBlockCollectStart,
  PopupBlockCollectQuit, PopupBlockCollectOver, PopupNewLobbyMessage, PopupSettingLobby, PopupReview, PopupBoosterx3,
  PopupEventPartyTimeInfo, PopupGameFail, PopupPuzzleGet, PopupPuzzleCompleted, PopupPuzzleCollect, PopupPuzzleInfo,
  PopupPuzzleCompletedView, PopupPuzzleReward, PopupHiddenStarterPack, PopupRecommendationAfterStarterPack,
  // From PopUpTrophyMaster on the names begin with PopUp, and ToString passes that spelling on to
  // the template lookup.
  PopupTrophyUpcoming, PopupTrophyOpening, PopupTrophyChallenge, PopUpTrophyMaster, PopUpDailyQuest,
  // Max is no kind but the upper bound that ToString gives to EnumName. It has to stay last, since
  // a kind added behind it would lie outside that range.
  PopUpDailyQuestHelp, PopUpDailyQuestQuestReward, PopUpDailyQuestBoardReward, PopUpDailyQuestAlert, Max,
};
// clang-format on

std::string_view ToString(PopupType type);

}  // namespace Fizzgrove
