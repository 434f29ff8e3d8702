/*
 * Plays levels by itself through real swipes. StartLevel brings up a level from the lobby or from
 * another level, and Play then alternates WaitForTurn and PlayMove until the game has a result.
 * WaitForTurn watches for a board that stays idle and has a move, and PlayMove picks the move that
 * MoveJudge rates best. Waits are bounded, and a board that gets stuck ends in a DriveError that
 * describes it.
 */
#include "support/Bot.h"

#include <limits>

#include "board/BoardManager.h"
#include "data/PlayerDataManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/input/ControlAssistant.h"
#include "support/MoveJudge.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

constexpr int kSwipeFrames = 2;
constexpr int kCascadeGapFrames = 3;  // For which the board may look idle between two steps of a cascade.
constexpr float kSwapSeconds = 1;
constexpr float kBonusPatienceSeconds = 300;

// Reads the game without a null check, so the caller has to make sure that a level is in play.
bool IsWaitingForPlayer() {
  const GameMain& game = *GameMain::main;
  return ControlAssistant::AcceptsInput() && game.IsAtRest() && !game.isFirstBoardSetting &&
         !game.doingStartCameraTween && !SceneControlManager::Instance().IsLoadingScene;
}

auto CountPlainChips() { return std::ranges::count_if(LiveSlots(), HoldsPlainChip); }

std::string DescribeStuckBoard() {
  const GameMain& game = *GameMain::main;
  return fmt::format("the board of level {} is stuck with {} moves left, goals left {} ({} pending), popup {}: {}",
                     MapData::main->gid, game.moveCount, game.countOfEachTargetCount.Total(),
                     game.countOfEachTargetCountPreValue.Total(),
                     static_cast<int>(PopupManager::Instance().CurrentPopupType), game.DescribeBusy());
}

const Driver::Verb kLevel("level", [](Driver& driver, const Driver::Arguments& arguments) {
  const std::optional<int> level = arguments.size() == 1 ? Strings::ToInt(arguments[0]) : std::nullopt;
  if (!level) throw DriveError("level takes a number");
  Bot(driver).StartLevel(*level);
  return std::string();
});

const Driver::Verb kAutoplay("autoplay", [](Driver& driver, const Driver::Arguments& arguments) {
  Bot bot(driver);
  if (!arguments.empty()) {
    const std::optional<float> carelessness = Strings::ToFloat(arguments[0]);
    if (!carelessness) throw DriveError("autoplay takes nothing, or the bot's carelessness");
    bot.carelessness = *carelessness;
  }
  return std::string(bot.Play() == Bot::Result::Won ? "won" : "lost");
});

}  // namespace

void Bot::StartLevel(int level) {
  driver_.Start();
  SceneControlManager& scenes = SceneControlManager::Instance();
  driver_.Until(
      [&scenes] {
        return !scenes.IsLoadingScene &&
               (scenes.CurrentSceneType == SceneType::Lobby || scenes.CurrentSceneType == SceneType::Game);
      },
      "the lobby");
  // Checked before anything is changed, so an unknown number leaves the level in play alone.
  if (!MapData::dicServerGameData.contains(level)) throw DriveError(fmt::format("there is no level {}", level));

  PlayerDataManager::Instance().lastPlayedLevel = level;
  MapData::main = std::make_shared<MapData>(level);
  Inject<IGameEventManager>()->Fire(LevelStartButtonClickedEvent{level});
  // This reference turns empty when the old game object is destroyed. The wait below needs that:
  // when a level replaces another, the old one could otherwise pass for the new one at once. From
  // the lobby it is empty from the start.
  const Ref<GameMain> previous = GameMain::main;
  scenes.CurrentSceneType == SceneType::Lobby ? scenes.LoadScene(SceneType::Game) : scenes.ReloadGameScene();
  GameMain::CompleteGameStart();

  driver_.Until([previous] { return !previous && GameMain::main && !GameMain::main->isGameEnd; }, "the level's start");
  WaitForTurn();
}

void Bot::CloseTutorial() {
  if (PopupManager::Instance().CurrentPopupType == PopupType::PopupLiteTutorial) driver_.Back();
}

// Answers false once the level is over and true when a move can be made. It throws when neither
// happens within the driver's patience.
bool Bot::WaitForTurn() {
  if (!GameMain::main) throw DriveError("no level is being played");
  int quietFrames = 0;
  for (float waited = 0; waited < Driver::kPatienceSeconds; waited += Driver::kStep) {
    if (!GameMain::main || GameMain::main->isGameResult) return false;
    quietFrames = IsWaitingForPlayer() ? quietFrames + 1 : 0;
    // More than three means that the fourth idle frame in a row is the first to count. The search
    // for moves comes second, so it is not run while the board is busy. If there is no move, the
    // wait goes on.
    if (quietFrames > kCascadeGapFrames && !Moves().empty()) return true;
    CloseTutorial();
    driver_.Step();
  }
  throw DriveError(DescribeStuckBoard());
}

void Bot::PlayMove() {
  const MoveJudge judge;
  std::pair<BoardPosition, BoardPosition> best;
  // The lowest float, not the smallest positive one, so that a move of negative worth can still be
  // chosen.
  float bestWorth = std::numeric_limits<float>::lowest();
  for (const Move& move : Moves()) {
    const BoardPosition first(move.fromX, move.fromY), second(move.toX, move.toY);
    // Two specials go off in the cell that the one is dragged to.
    const bool reversed = !move.solution && judge.Worth(second, first) > judge.Worth(first, second);
    const auto drag = reversed ? std::pair(second, first) : std::pair(first, second);
    // With a carelessness of 0 the best move wins. With 5, a move worth 10 can reach nearly 15 and
    // beat one worth 12, so larger values make worse play likelier.
    const float worth = judge.Worth(drag.first, drag.second) + Random::Bot().Range(-carelessness, carelessness);
    if (worth <= bestWorth) continue;
    bestWorth = worth;
    best = drag;
  }

  const Ref<GameMain> game = GameMain::main;
  const int movesBefore = game->usedMoveCount;
  // Party time's gifts arrive while the board takes input, and a swipe that meets one is lost.
  const auto hasGift = [before = CountPlainChips()] { return CountPlainChips() < before; };
  Swipe(best.first, best.second);
  try {
    // A used move, a result or a gift each end the wait. After a gift the swipe may have done
    // nothing, and Play simply looks for the next move.
    driver_.Until([&] { return game->usedMoveCount > movesBefore || game->isGameResult || hasGift(); },
                  fmt::format("the swap of ({}, {}) and ({}, {}) on level {}", best.first.x, best.first.y,
                              best.second.x, best.second.y, MapData::main->gid),
                  kSwapSeconds);
  } catch (const DriveError& error) {
    // After the first line comes the screen.
    const std::string_view message = error.what();
    // When the message has no line break, find gives the largest size and min cuts it to the
    // length, so the whole message comes first and nothing follows.
    const size_t firstLine = std::min(message.find('\n'), message.size());
    throw DriveError(fmt::format("{}, with the board holding {}{}", message.substr(0, firstLine), game->DescribeBusy(),
                                 message.substr(firstLine)));
  }
}

Bot::Result Bot::Play() {
  while (WaitForTurn()) PlayMove();
  const Ref<GameMain> game = GameMain::main;
  // A game that is gone by now counts as lost.
  const bool won = game && game->IsGameSuccess(false);
  // After a win the wait lasts until the game is left, since popups may come up before that. After
  // a loss the first popup is enough.
  driver_.Until([&] { return !game || game->outOfGame || (!won && PopupManager::Instance().CurrentPopup); },
                "the level's result", kBonusPatienceSeconds);
  return won ? Result::Won : Result::Lost;
}

const std::vector<Move>& Bot::Moves() {
  // The search swaps chips and back, which is much of a move's cost; the board is the same until the next frame.
  if (movesFrame_ != Time::Frame()) {
    moves_ = GameMain::main->FindMoves();
    movesFrame_ = Time::Frame();
  }
  return moves_;
}

void Bot::Swipe(BoardPosition from, BoardPosition to) {
  driver_.Drag(ScreenPointOf(from), ScreenPointOf(to), kSwipeFrames);
}

Vec2 Bot::ScreenPointOf(BoardPosition cell) {
  // Goes from cell to world to screen through the main camera, so the point holds only while
  // camera and board stand still.
  return Camera::Main()->WorldToScreen(BoardManager::main->GetSlotPosition(cell.x, cell.y));
}

}  // namespace Fizzgrove
