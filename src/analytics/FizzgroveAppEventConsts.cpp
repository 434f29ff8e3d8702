/*
 * Defines the two lookup tables that the struct only declares: from an ad's place to its purpose
 * text, and from a booster to its item id. Both are built during static initialisation, so static
 * objects in other source files must not read them while they are being constructed.
 */
#include "analytics/FizzgroveAppEventConsts.h"

#include "play/BoosterType.h"

namespace Fizzgrove {

const std::map<AdAccessedBy, std::string> FizzgroveAppEventConsts::AdLocationNames = {
    {AdAccessedBy::DailySpin, AdPurposeDailySpin},
    {AdAccessedBy::Game_Start_HV_Booster, AdPurposeInGameEarlyBooster},
    {AdAccessedBy::Game_Start_Popup, AdPurposeGameStartPopup},
    {AdAccessedBy::PreMoveBooster, AdPurposeBeforeStartBooster},
    {AdAccessedBy::Level_Result_Popup, AdPurposeLevelResult},
    {AdAccessedBy::Game_Continue, AdPurposeInGameOutOfMoves},
    {AdAccessedBy::DailyFreeCoin, AdPurposeDailyFreeCoin},
    {AdAccessedBy::Coin_Store_Popup, AdPurposeCoinStore},
    {AdAccessedBy::Double_Reward, AdPurposeDoubleReward},
    {AdAccessedBy::DailyQuestChange, AdPurposeDailyQuestChange},
};

// These ids cannot be derived from the enumerators: Hammer is "magic_wand" and CandyPack is
// "bomb".
const std::map<BoosterType, std::string> FizzgroveAppEventConsts::BoosterNames = {
    {BoosterType::Hammer, "magic_wand"},     {BoosterType::CandyPack, "bomb"},
    {BoosterType::Shuffle, "shuffle"},       {BoosterType::HBomb, "h_rocket"},
    {BoosterType::VBomb, "v_rocket"},        {BoosterType::PrePlusMove, "bonus_move"},
    {BoosterType::PreHBomb, "bonus_rocket"}, {BoosterType::PreSimpleBomb, "bonus_candy"},
};

}  // namespace Fizzgrove
