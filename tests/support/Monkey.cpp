/*
 * Drives the game with random input drawn from the bot's generator. Act prefers a real move when
 * the board takes one, and otherwise picks a deed by weight; Run repeats Act until enough frames
 * have gone by. ReturnToLobby works the other way: it leaves whatever is open, step by step, until
 * the lobby is idle and reachable.
 */
#include "support/Monkey.h"

#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "play/GameMain.h"
#include "play/input/ControlAssistant.h"
#include "support/Bot.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// Each try begins with a wait of 0.7 seconds, so giving up takes at least 420 seconds of waiting.
constexpr int kTriesToLeave = 600;

Vec2 AnyScreenPoint() { return Screen::Size() * Vec2{Random::Bot().Value(), Random::Bot().Value()}; }

bool BoardTakesAMove() { return GameMain::main && !GameMain::main->isGameResult && ControlAssistant::AcceptsInput(); }

bool IsIdleInLobby() {
  return SceneLobby::Current() && !SceneControlManager::Instance().IsLoadingScene &&
         !SceneLobby::Current()->IsPopupChainRunning() && !PopupManager::Instance().IsOpenPopupNow() &&
         !UIManager::Instance().IsModalLoading && EventSystem::Current();
}

}  // namespace

void Monkey::Act() {
  using Deed = void (Monkey::*)();
  // The weights add up to 100. A draw must stay below that sum, or the search in Act would find no
  // entry to call.
  static constexpr std::pair<Deed, int> kPercentages[] = {{&Monkey::TapWidget, 52},    {&Monkey::TapAnywhere, 20},
                                                          {&Monkey::DragAnywhere, 15}, {&Monkey::PressBack, 8},
                                                          {&Monkey::GoAway, 3},        {&Monkey::SwitchNetwork, 2}};
  Random& random = Random::Bot();
  game_.Start();
  if (BoardTakesAMove() && random.Value() < 0.85f) return PlayOnTheBoard();
  int draw = random.Range(0, 100);
  // Takes the weights off the draw until it falls below zero. A draw of 75 leaves 23, then 3, then
  // -12, which chooses DragAnywhere.
  const auto* chosen =
      std::ranges::find_if(kPercentages, [&draw](const auto& entry) { return (draw -= entry.second) < 0; });
  (this->*chosen->first)();
  game_.Step(random.Value() < 0.3f ? 0 : random.Range(1, 70));
}

void Monkey::Run(int frames) {
  for (const auto end = Time::Frame() + frames; Time::Frame() < end;) Act();
}

void Monkey::TapWidget() {
  const auto widgets = game_.ReachableWidgets();
  if (widgets.empty()) return game_.Step();
  const Vec2 point = ScreenRectOf(Random::Bot().Pick(widgets)).Center();
  game_.Tap(point);
  // The second tap goes to the same point, whatever the first one has brought up there.
  if (Random::Bot().Value() < 0.15f) game_.Tap(point);
}

void Monkey::TapAnywhere() { game_.Tap(AnyScreenPoint()); }

void Monkey::DragAnywhere() {
  const Vec2 from = AnyScreenPoint(), to = AnyScreenPoint();
  game_.Drag(from, to, Random::Bot().Range(1, 12));
}

void Monkey::PlayOnTheBoard() {
  const auto moves = GameMain::main->FindMoves();
  if (!moves.empty()) {
    const Move& move = Random::Bot().Pick(moves);
    Bot(game_).Swipe({move.fromX, move.fromY}, {move.toX, move.toY});
  }
  game_.Step(Random::Bot().Range(1, 150));
}

void Monkey::GoAway() {
  // Repeated entries come up twice as often. The range runs from a second to 40 days, and the
  // negative entries turn the clock back by an hour or two days.
  static constexpr double kSeconds[] = {1, 1, 90, 90, 3600, 86400, 3 * 86400, 40 * 86400, -3600, -2 * 86400};
  game_.Away(Random::Bot().Pick(kSeconds));
}

void Monkey::SwitchNetwork() {
  // Without a server the setting is always offline; with one, about three times in ten.
  const bool offline = game_.options.server.empty() || Random::Bot().Value() < 0.3f;
  Settings::Set("offline", offline ? "true" : "false");
}

bool Monkey::TapAnExit() {
  // The first exit in this order that is both visible and reachable gets the tap, and one call
  // taps no more than one.
  for (const char* exit : {"StoreSheet/Cancel", "SkipAd", "CloseAd", "PopupGameQuit/OK", "GiveUp"}) {
    const Ref<SceneObject> button = game_.FindVisible(exit);
    if (!button || !game_.CanReach(button)) continue;
    game_.Tap(exit);
    return true;
  }
  return false;
}

void Monkey::ReturnToLobby() {
  for (int tries = 1; tries <= kTriesToLeave; ++tries) {
    game_.Wait(0.7f);
    // Exits come before the back key, and each tap is followed by a fresh wait and a fresh look.
    if (TapAnExit()) continue;
    // The settings button shows that nothing, not even an unseen blocker, lies over the lobby.
    const Ref<SceneObject> settings = game_.FindVisible("Option");
    if (IsIdleInLobby() && settings && game_.CanReach(settings)) return;
    // Some screens ignore the back key and want a choice.
    if (tries % 8 == 0) {
      TapWidget();
    } else {
      game_.Back();
    }
  }
  throw DriveError("There is no way back to the lobby\n" + game_.DescribeScreen());
}

}  // namespace Fizzgrove
