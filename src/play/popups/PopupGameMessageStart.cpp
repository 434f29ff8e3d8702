/*
 * Adds the goals and, for some players, an ad offer to the banner. The base Start sets the banner
 * moving before the offer is prepared, and OfferMoves lengthens the rest, a value that the running
 * routine has yet to read. While the ad is pending, _canClose keeps the banner in place.
 */
#include "play/popups/PopupGameMessageStart.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/scenes/UISceneLoading.h"
#include "level/MapData.h"
#include "play/hud/CollectBlockOnlyIcon.h"
#include "play/hud/HudParts.h"

namespace Fizzgrove {
namespace {

constexpr int kFirstLevelWithOffer = 300;
constexpr float kOfferSeconds = 2;

bool DeservesExtraMoves(int level) {
  // Replays don't count: with 320 as the current level, a start of level 310 gets no offer, even
  // after a loss.
  const PlayerDataManager& player = PlayerDataManager::Instance();
  return player.lastLevelStreakFailCount > 0 && player.PayCount() == 0 && level >= kFirstLevelWithOffer &&
         level == player.CurrentLevelNo;
}

}  // namespace

void PopupGameMessageStart::Start() {
  PopupGameMessage::Start();
  // Static, so a reward from an earlier start would otherwise carry over.
  GetMoveCountByAD = false;
  ObjAddMoveCountByAD = Require("MovesByAd");
  ObjAddMoveCountByAD->SetActive(false);
  if (DeservesExtraMoves(MapData::main->gid)) OfferMoves();
  ShowGoals();
}

void PopupGameMessageStart::OfferMoves() {
  tweenValueShowingTime += kOfferSeconds;
  OnClick("MovesByAd", {this, &PopupGameMessageStart::OnPressButtonAddMoveCountByAD});
  // Read before the button is moved, as it is the end point of the slide.
  const float restY = ObjAddMoveCountByAD->LocalPosition().y;
  ObjAddMoveCountByAD->SetActive(true);
  ObjAddMoveCountByAD->SetLocalPosition({0, -22});
  HoldPresses(ObjAddMoveCountByAD, true);
  Tweens::LocalMoveY(ObjAddMoveCountByAD, restY, 0.5f)
      .SetEase(Ease::InOutBack)
      .SetDelay(tweenValueInTime + UISceneLoading::FadeOutDefaultTimes)
      .OnComplete({this, [this] { HoldPresses(ObjAddMoveCountByAD, false); }});
}

void PopupGameMessageStart::ShowGoals() {
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    if (const Sprite* picture = GoalIconOf(goal)) {
      Instantiate<CollectBlockOnlyIcon>("BannerGoal", Require("Goals"))->SetData(goal.GetCollectBlockType(), picture);
    }
  }
}

void PopupGameMessageStart::OnPressButtonAddMoveCountByAD() {
  _canClose = false;
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::LevelStartFreeMove, AdAccessedBy::Game_Start_Popup,
                                            {this, &PopupGameMessageStart::OnAdAnswered});
}

void PopupGameMessageStart::OnAdAnswered(bool rewarded) {
  // Released first, because Dismiss refuses while it is false. If the rest is already over,
  // Dismiss does nothing and ShowTween goes on to hide the banner by itself.
  _canClose = true;
  if (!rewarded) return AppEventManager::Instance().SendAppEventRewardAdCanceled(AdAccessedBy::Game_Start_Popup);
  GetMoveCountByAD = true;
  ObjAddMoveCountByAD->SetActive(false);
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Start_Popup);
  Dismiss();
}

}  // namespace Fizzgrove
