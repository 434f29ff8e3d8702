// The popups that the lobby shows when it is entered, each after the one before it has closed.

#include "analytics/AppEventCommonParameters.h"
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/collect/BlockCollectGauge.h"
#include "events/party/IPartyTimeManager.h"
#include "events/party/PopupEventPartyInfo.h"
#include "events/quests/DailyQuestManager.h"
#include "events/season/CommonServerDataTable.h"
#include "events/season/ServerDataHalloween.h"
#include "events/season/ServerDataPartyTime.h"
#include "events/season/ServerDataSaint.h"
#include "events/state/CommonUserLocalData.h"
#include "events/state/UserLocalHalloweenTime.h"
#include "events/state/UserLocalPartyTime.h"
#include "events/state/UserLocalSaintTime.h"
#include "events/trophies/PopUpTrophyChallenge.h"
#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "lobby/icons/IconDailyQuest.h"
#include "lobby/popups/PopupReview.h"
#include "net/ServerDataTable.h"
#include "play/popups/PopupGameStart.h"
#include "shop/IStarterPackManager.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kReviewAskedKey = "SetReview";
constexpr std::string_view kLateReviewAskedKey = "Rating100";
constexpr int kLateReviewLevel = 101;

bool IsAnotherDay(DateTime time) { return AppEventCommonParameters::IsDifferentDay(time); }

// All three must hold: the last review was on another day, this question was not asked before, and
// the store was not visited.
bool FirstReviewIsDue() {
  return IsAnotherDay(PlayerDataManager::Instance().lastReviewDateTime) && !Prefs::Plain().GetBool(kReviewAskedKey) &&
         !PopupReview::HasVisitedStore();
}

// This has a key of its own, so a player who was asked early can be asked once more from level 101
// on.
bool LateReviewIsDue() {
  return ZNTimer::Instance().CheckBlockCollect() && PlayerDataManager::Instance().CurrentLevelNo >= kLateReviewLevel &&
         Prefs::Plain().GetInt(kLateReviewAskedKey) == 0 && !PopupReview::HasVisitedStore();
}

// It does not matter how the popup goes, so no way of closing one can stall the chain. A scene change closes
// popups too, and the next one must not open then: it would outlive this lobby and lie over the coming scene.
Wait UntilClosed(Ref<Popup> popup) {
  // A popup that failed to open does not hold up the chain, unless a scene is loading.
  return WaitWhile(
      [popup] { return (popup && popup->object()->ActiveSelf()) || SceneControlManager::Instance().IsLoadingScene; });
}

Wait Show(PopupType type) { return UntilClosed(PopupManager::Instance().Open(type)); }

template <class State>
State* PlayerState() {
  const auto& states = PlayerDataManager::Instance().commonUserLocalData;
  // Gives null while the player has no local event data, so callers must check.
  return states ? states->GetData<State>() : nullptr;
}

template <class Event>
bool IsEventTime() {
  Event* event = ServerDataTable::Instance().CServerDataTable->GetData<Event>();
  // An event that is missing from the server's table counts as not running.
  return event && event->IsEventTime();
}

template <class State, class Event>
bool HasFreeSpin() {
  const State* state = PlayerState<State>();
  return state && IsEventTime<Event>() && state->IsFreeSpin;
}

}  // namespace

// Fixed when the chain starts: what one of its popups changes adds no step.
struct SceneLobby::ChainPlan {
  // The two review flags lead to a single popup, and so do the two starter pack flags.
  bool isGemCollectAnimation, isNewLobbyMessage, isDailySpinShow;
  bool isReviewShow_SetReview, isReviewShow_Rating100;
  bool IsTrophyOpeningShow, IsTrophyDailyShow, isDailyQuestShow;
  bool isShowStarterPackPopUp, isShowHiddenStartPackPopUp;
};

SceneLobby::ChainPlan SceneLobby::PlanPopupChain(bool isFirstLobby) const {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const bool hasTrophies = _trophyManager->GetTrophyState() == TrophyManager::TrophyState::Avaliable;
  const bool opensTrophies = hasTrophies && !_trophyManager->TrophyIsOpeningFinished();
  // The trophy opening outranks the packs: while it is due, neither pack is offered, and the daily
  // trophy popup is held back too. A player who has not played a level yet gets no offer either.
  const bool mayOfferPack = player.lastPlayedLevel > 0 && !opensTrophies;
  // The days and counters are compared here, before the chain itself marks anything as shown.
  return {
      .isGemCollectAnimation = player._getCollectCnt >= 1 && !LobbyDataManager::IsGameFailed,
      .isNewLobbyMessage = !player.GetNewLobbyPlayer() && player.GetAbTest_Type() == "a" && !player.GetNewLobbyPopup(),
      .isDailySpinShow = isFirstLobby && IsAnotherDay(player.lastRecvDailyBonusDateTime),
      .isReviewShow_SetReview = FirstReviewIsDue(),
      .isReviewShow_Rating100 = LateReviewIsDue(),
      .IsTrophyOpeningShow = opensTrophies,
      .IsTrophyDailyShow = hasTrophies && !opensTrophies && IsAnotherDay(_trophyManager->LastPopUpAppearTime()),
      .isDailyQuestShow = IsAnotherDay(_dailyQuestManager->LastPopUpAppearTime()),
      .isShowStarterPackPopUp = mayOfferPack && _starterPackManager->IsFulfilledToShowStartedPackForNewbie(),
      .isShowHiddenStartPackPopUp = mayOfferPack && _starterPackManager->IsFulfilledHiddenStarterPack(),
  };
}

Routine SceneLobby::OnSceneShowPopUp(bool isFirstLobby, bool isGameFailed) {
  const ChainPlan plan = PlanPopupChain(isFirstLobby);
  co_await NextFrame();

  // This is not awaited, so the gauge or trophy animation can still be running when the first
  // popup opens.
  ShowLevelOutcome(plan.isGemCollectAnimation);
  if (plan.isNewLobbyMessage) {
    // The mark is set before the popup opens, so a lobby that is left halfway does not show it
    // again. The review, trophy and quest steps below keep the same order.
    PlayerDataManager::Instance().NewLobbyPopup(true);
    co_await Show(PopupType::PopupNewLobbyMessage);
  }
  if (plan.isDailySpinShow) co_await Show(PopupType::PopupEventDailySpinReward);
  if (plan.isReviewShow_SetReview || plan.isReviewShow_Rating100) {
    // When both reviews are due, only the first one's key is set, which leaves the late one open
    // for another visit.
    Prefs::Plain().SetBool(plan.isReviewShow_SetReview ? kReviewAskedKey : kLateReviewAskedKey, true);
    co_await Show(PopupType::PopupReview);
  }
  // The season steps are not in the plan. Each checks its own conditions when its turn comes, so
  // they reflect what earlier popups changed.
  co_await CoCheckPartyTimePopup();
  co_await CoCheckHalloweenPopup();
  co_await CoCheckSaintPopup();
  co_await OfferPartyTimeAd();
  if (plan.isShowStarterPackPopUp || plan.isShowHiddenStartPackPopUp) {
    // The newbie pack wins when both are due.
    co_await Show(plan.isShowStarterPackPopUp ? PopupType::PopupStarterPack : PopupType::PopupHiddenStarterPack);
  }
  if (plan.IsTrophyDailyShow) {
    _trophyManager->SetPopUpAppeared();
    co_await Show(PopupType::PopupTrophyChallenge);
  }
  if (plan.isDailyQuestShow) {
    _dailyQuestManager->SetPopUpAppeared();
    co_await UntilClosed(IconDailyQuest::OpenQuestBoard());
  }
  if (plan.IsTrophyOpeningShow) co_await ShowTrophyOpening();
  // The chain ends here, so nothing waits for this popup.
  if (isGameFailed) PopupManager::Instance().Open(PopupType::PopupGameFail);
}

// Gathered blocks fly into their gauge first; a trophy that was won then lands on its level ball.
void SceneLobby::ShowLevelOutcome(bool isGemCollectAnimation) {
  if (isGemCollectAnimation) {
    // Without a gauge there is no animation to call back, so the step that would follow it runs at
    // once.
    if (!collectGauge_) return ReturnToTrophyMap();
    // The gauge gets ReturnToTrophyMap as its callback, so the map moves only when the gauge calls
    // it. After a failed level with 3 blocks gathered, neither branch applies: the flag is false
    // and the count is not 0.
    StartRoutine(collectGauge_->GetCollectBlock({this, &SceneLobby::ReturnToTrophyMap}));
  } else if (PlayerDataManager::Instance()._getCollectCnt == 0 && LobbyDataManager::IsTrophyMode &&
             LobbyDataManager::IsAcquireTrophy) {
    _scrollManager->OnMovePanelForce(ScrollManager::kMapPanel);
    PlayTrophyAcquireAnimation();
  }
}

// In trophy mode the map comes into view even when no trophy was won; only the animation depends
// on that.
void SceneLobby::ReturnToTrophyMap() {
  if (!LobbyDataManager::IsTrophyMode) return;
  _scrollManager->OnCliCkChangePanel(ScrollManager::kMapPanel);
  if (LobbyDataManager::IsAcquireTrophy) PlayTrophyAcquireAnimation();
}

Routine SceneLobby::CoCheckPartyTimePopup() {
  auto* party = PlayerState<UserLocalPartyTime>();
  if (!party || !party->IsViewAlert || !IsEventTime<ServerDataPartyTime>()) co_return;
  // The alert time is saved before the popup opens, so it is kept even if the lobby is left while
  // the popup is up.
  party->SetViewAlertTime(Clock::UtcNow());
  party->Save();
  co_await Show(PopupType::PopupEventPartyTimeInfo);
}

Routine SceneLobby::CoCheckHalloweenPopup() {
  // Nothing is marked as shown, so the popup returns on each pass of the chain while the event
  // runs and IsFreeSpin stays set. The Saint Patrick step works the same way.
  if (HasFreeSpin<UserLocalHalloweenTime, ServerDataHalloween>()) co_await Show(PopupType::PopupSlotGame);
}

Routine SceneLobby::CoCheckSaintPopup() {
  if (HasFreeSpin<UserLocalSaintTime, ServerDataSaint>()) co_await Show(PopupType::PopupSaintPatrick);
}

Routine SceneLobby::OfferPartyTimeAd() {
  if (!_partyTimeManager->IsEventOn()) co_return;
  const bool freePoint = _partyTimeManager->IsRewardAdForFreeGoalCountAvailable();
  // At least one of the two ads must be available. When both are, the free point is offered.
  if (!freePoint && !_partyTimeManager->IsRewardAdForKeepGoalCountAvailable()) co_return;
  using enum PopupEventPartyInfo::PopupType;
  const PopupOptions options{.data = std::make_shared<PopupEventPartyInfoData>(freePoint ? FreePointAd : KeepPointAd)};
  // The using-declaration above brings in only the enumerators of the party popup's own PopupType,
  // so the name here still means the general one.
  co_await UntilClosed(PopupManager::Instance().Open(PopupType::PopupEventPartyTimeInfo, options));
}

Routine SceneLobby::ShowTrophyOpening() {
  SoundSFX::Play(SFXIndex::DailyBonusGet);
  co_await Show(PopupType::PopupTrophyOpening);
  const Ref<Popup> tutorial = PopupManager::Instance().Open(PopupType::PopupTrophyChallenge);
  // The daily step opens the same popup without this call; here it is started in its opening form.
  if (const auto challenge = tutorial.As<PopUpTrophyChallenge>()) challenge->InIt(true);
  co_await UntilClosed(tutorial);
  // CoOpenStartPopUp raises and lowers this flag. It must be up by the time the tutorial closes,
  // or this wait ends at once and the chain moves on under the start popup.
  co_await WaitWhile([this] { return _isTrophyOpeningProcessing; });
}

void SceneLobby::OpenMinTrophyStateStartPopUp() { StartRoutine(CoOpenStartPopUp()); }

Routine SceneLobby::CoOpenStartPopUp() {
  // Raised before the pause, so the chain's wait covers the 0.8 seconds in which no start popup is
  // open yet.
  _isTrophyOpeningProcessing = true;
  co_await WaitSeconds(0.8f);
  // The player may have been quicker and picked a level of their own.
  Ref<Popup> popup = PopupManager::Instance().CurrentPopup.As<PopupGameStart>();
  if (!popup) {
    const int level = _trophyManager->GetMinTrophyStage();
    // The current map is replaced only when the lobby opens the popup itself, so a level that the
    // player picked is not overwritten.
    MapData::main = std::make_shared<MapData>(level);
    popup = PopupGameStart::OpenFor(level);
  }
  co_await UntilClosed(popup);
  // Lowered only after the start popup has closed, whoever opened it, which lets ShowTrophyOpening
  // finish.
  _isTrophyOpeningProcessing = false;
}

void SceneLobby::ViewReviw() {
  // This shares its conditions and key with the chain's first review, so once one of them has
  // asked, the other finds it no longer due.
  if (!FirstReviewIsDue()) return;
  Prefs::Plain().SetBool(kReviewAskedKey, true);
  PopupManager::Instance().Open(PopupType::PopupReview);
}

}  // namespace Fizzgrove
