/*
 * Picks a move to hint at and marks its chips once the player has been idle on a quiet board.
 * ShowingHintRoutine counts the idle time and calls ShowHint, which keeps its choice in bestMove
 * and sends each cell to ShowHintLookAtMeEffect. The counter eventCount ties the parts together:
 * it limits hints to one per value and is handed on to the chips.
 */
#include <ranges>

#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr float kHintSettleSeconds = 0.5f;
constexpr float kIdleSeconds = 7;
constexpr int kPlainMatchWeight = 3;
constexpr int kTwoLineBombsProduct = 25;
constexpr int kTwoLineBombsWeight = 100;

// The test runs only on moves that carry a solution, so MakesRainbow and MakesOtherSpecial may
// dereference it unchecked.
const Move* LastMatch(const std::vector<Move>& moves, auto accepts) {
  for (const Move& move : moves | std::views::reverse) {
    if (move.solution && accepts(move)) return &move;
  }
  return nullptr;
}

bool IsTutorialSwap(const Move& move) {
  const MapBoardData& board = *BoardManager::main->boardData;
  const BoardPosition first(board.tutorial1X, board.tutorial1Y), second(board.tutorial2X, board.tutorial2Y);
  // The move's from cell must be the smaller of the two; the order of the tutorial cells in the
  // map data does not matter.
  return BoardPosition(move.fromX, move.fromY) == std::min(first, second) &&
         BoardPosition(move.toX, move.toY) == std::max(first, second);
}

bool MakesRainbow(const Move& move) { return move.solution->itemBlock51Count > 0; }

bool MakesOtherSpecial(const Move& move) {
  const Solution& match = *move.solution;
  return match.itemBlock33Count > 0 || match.itemBlock41Count > 0 || match.boxCombinationCount > 0;
}

int WeightOf(const Move& move) {
  if (move.solution) return move.solution->potential;
  const BoardManager& board = *BoardManager::main;
  const int product =
      board.GetChip(move.fromX, move.fromY)->GetPotential() * board.GetChip(move.toX, move.toY)->GetPotential();
  // Lifts this pair from 25 to 100, so that it outranks every product below 100.
  return product == kTwoLineBombsProduct ? kTwoLineBombsWeight : product;
}

// The result refers into moves, which must not be empty. ShowHint returns early on an empty list
// and copies the result.
const Move& ChooseHint(const std::vector<Move>& moves) {
  if (const Move* move = LastMatch(moves, MakesRainbow)) return *move;
  if (const Move* move = LastMatch(moves, MakesOtherSpecial)) return *move;
  const Move& heaviest = *std::ranges::max_element(moves, {}, WeightOf);
  // Not from the rules' stream: how long the player thinks must not change the chips that fall.
  return WeightOf(heaviest) > kPlainMatchWeight ? heaviest : Random::Visuals().Pick(moves);
}

// The chips that would match, where they lie now.
std::vector<BoardPosition> CellsOfHint(const Move& move) {
  std::vector<BoardPosition> cells{{move.fromX, move.fromY}, {move.toX, move.toY}};
  if (!move.solution) return cells;

  const Solution& match = *move.solution;
  // With match.x 4, negH 1 and posH 2 this adds columns 3 to 6.
  for (int x = match.x - match.negH; match.h && x <= match.x + match.posH; ++x) cells.emplace_back(x, match.y);
  for (int y = match.y - match.negV; match.v && y <= match.y + match.posV; ++y) cells.emplace_back(match.x, y);
  for (int box = 0; box < kBoxCount; ++box) {
    if (!match.boxCombinationPos[box]) continue;
    const BoardPosition far(match.x + kBoxOffsetX[box], match.y + kBoxOffsetY[box]);
    cells.insert(cells.end(), {far, {far.x, match.y}, {match.x, far.y}});
  }
  // The swap brings a new chip to the centre; the one lying there now is not part of the match.
  std::erase(cells, BoardPosition(match.x, match.y));
  // Line and box cells can overlap, and unique drops only neighbouring duplicates, hence the sort.
  std::ranges::sort(cells);
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

}  // namespace

// One hint for each state of the board, once the player has looked at it for a while.
Routine GameMain::ShowingHintRoutine() {
  int hintOrder = 0;
  for (;;) {
    co_await Utils::WaitFor([this] { return CanIWait(); }, kHintSettleSeconds);
    float idleSeconds = 0;
    for (; CanIWait() && idleSeconds < kIdleSeconds; idleSeconds += Time::Delta()) co_await NextFrame();
    if (idleSeconds >= kIdleSeconds && CanIWait() && hintOrder < eventCount) {
      // Marked as used before the search, so a board without moves is not searched again until
      // eventCount rises.
      hintOrder = eventCount;
      ShowHint();
    }
  }
}

void GameMain::ShowHint() {
  if (!isPlaying || !HasBoard() || IsMovingNextMap) return;
  const std::vector<Move> moves = FindMoves();
  if (moves.empty()) return;

  if (BoardManager::main->enabledTutorialOutlineEffect) {
    // Replaces even a bestMove that is already set, whereas the general choice below only fills an
    // empty one.
    if (const Move* move = LastMatch(moves, IsTutorialSwap)) bestMove = *move;
  }
  if (!bestMove) bestMove = ChooseHint(moves);
  for (const BoardPosition cell : CellsOfHint(*bestMove)) ShowHintLookAtMeEffect(cell.x, cell.y);
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) {
  if (const Ref<Chip> chip = BoardManager::main->GetChip(x, y)) chip->LookAtMe(eventCount);
}

void GameMain::ShowHintFlashingEffect(int x, int y) {
  if (const Ref<Chip> chip = BoardManager::main->GetChip(x, y)) chip->Flashing(eventCount);
}

void GameMain::ShowHintCloseToYouEffect(int x, int y, Vec2 dir) {
  if (const Ref<Chip> chip = BoardManager::main->GetChip(x, y)) chip->CloseToYou(eventCount, dir);
}

}  // namespace Fizzgrove
