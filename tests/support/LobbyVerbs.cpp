#include "support/LobbyVerbs.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {
namespace {

constexpr float kQuietSeconds = 1;
constexpr float kBackKeySeconds = 0.5f;

bool LobbyIsShown() { return SceneLobby::Current() && !SceneControlManager::Instance().IsLoadingScene; }

// The reward boxes of a hard level's first clear keep the back key off until one is opened. A player takes the first,
// which is free while all three are closed; the back key closes the popup once it has opened.
bool TakeTheFreeBox(Driver& game) {
  if (PopupManager::Instance().CurrentPopupType != PopupType::PopupBonusLevelClearReward) return false;
  const auto box = [](int index) { return fmt::format("PopupBonusLevelClearReward/Box{}", index); };
  if (!std::ranges::all_of(std::views::iota(0, 3), [&](int index) { return game.Sees(box(index)); })) return false;
  game.Press(box(0));
  return true;
}

// Once a box has opened, the boxes show a close button. A further box that finds too few coins, or whose ad is turned
// down, leaves the back key off until another box opens, so a player closes them with that button.
bool CloseTheBoxes(Driver& game) {
  if (PopupManager::Instance().CurrentPopupType != PopupType::PopupBonusLevelClearReward) return false;
  const Ref<SceneObject> close = game.FindVisible("PopupBonusLevelClearReward/Close");
  if (!close || !game.CanReach(close)) return false;
  game.Tap("PopupBonusLevelClearReward/Close");
  return true;
}

const Driver::Verb kLobby("lobby", [](Driver& game, const Driver::Arguments&) {
  ReachLobby(game);
  return std::string();
});

}  // namespace

void ReachLobby(Driver& game) { ReachLobbyAndRead(game); }

std::vector<std::string> ReachLobbyAndRead(Driver& game) {
  std::vector<std::string> messages;
  game.Start();
  const double deadline = Time::UnscaledNow() + Driver::kPatienceSeconds;
  double quietSince = Time::UnscaledNow();
  while (Time::UnscaledNow() - quietSince < kQuietSeconds) {
    if (Time::UnscaledNow() > deadline) throw DriveError("the lobby does not come to rest:\n" + game.DescribeScreen());
    const bool busy = !LobbyIsShown() || SceneLobby::Current()->IsPopupChainRunning() || !EventSystem::Current();
    const Ref<Popup> popup = PopupManager::Instance().CurrentPopup;
    if (const Ref<PopupCommon> box = popup.As<PopupCommon>(); box && box->TextMessage) {
      if (messages.empty() || messages.back() != box->TextMessage->GetText())
        messages.push_back(box->TextMessage->GetText());
    }
    if (popup) {
      game.Wait(kBackKeySeconds);
      if (PopupManager::Instance().CurrentPopup == popup && !TakeTheFreeBox(game) && !CloseTheBoxes(game)) {
        game.Back();
      }
    }
    game.Step();
    if (busy || popup) quietSince = Time::UnscaledNow();
  }
  return messages;
}

}  // namespace Fizzgrove
