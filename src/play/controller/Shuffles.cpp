#include "board/AnimationAssistant.h"
#include "board/spawn/SpawnStringEffectType.h"
#include "play/GameMain.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr int kMaxAttempts = 1001;
constexpr float kSecondLookSeconds = 0.2f;
constexpr float kGatherSeconds = 1.0f / 3;
constexpr float kSwirlSeconds = 1;
constexpr float kFlyOutSeconds = 0.5f;

// Specials, blocks and the chips under blocks stay where they are.
bool IsShuffled(Ref<Slot> slot) { return HoldsPlainChip(slot) && !slot->block; }

void ExchangeChips(const std::vector<Ref<Slot>>& slots) {
  for (int index = 0; index < std::ssize(slots); ++index) {
    const Ref<Slot> slot = slots[index], partner = slots[Random::Rules().Range(0, index - 1)];
    if (IsShuffled(slot) && IsShuffled(partner))
      AnimationAssistant::main->SwapTwoItemNow(slot->GetChip(), partner->GetChip());
  }
}

// Looks for an arrangement that has a move and no ready match. The last one tried stays.
bool Rearrange(GameMain& game) {
  const std::vector<Ref<Slot>> slots = LiveSlots();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    game.EventCounter();
    ExchangeChips(slots);
    if (game.FindSolutions().empty() && !game.FindMoves().empty()) return true;
  }
  return false;
}

Vec2 Straight(Vec2 from, Vec2 to, float t) { return Lerp(from, to, t); }

// Half a circle.
Vec2 Swirl(Vec2 from, Vec2 to, float t) {
  const Vec2 middle = (from + to) / 2.0f;
  return t == 1 ? to : middle + Direction(AngleOf(from - middle) + 180 * t) * Distance(from, middle);
}

enum class Towards { Centre, Cells };

// Carries the shuffled chips from where they are.
Routine CarryChips(Towards goal, float seconds, Vec2 (*path)(Vec2, Vec2, float)) {
  struct Flight {
    Ref<Chip> chip;
    Vec2 from, to;
  };
  std::vector<Flight> flights;
  for (const Ref<Slot> slot : LiveSlots()) {
    if (!IsShuffled(slot)) continue;
    const Vec2 to = goal == Towards::Centre ? BoardManager::main->slotGroup->Position() : slot->Position();
    flights.push_back({slot->GetChip(), slot->GetChip()->Position(), to});
  }
  for (float t = 0; t < 1;) {
    t = std::min(t + Time::UnscaledDelta() / seconds, 1.0f);
    for (const Flight& flight : flights) flight.chip->object()->SetPosition(path(flight.from, flight.to, t));
    co_await NextFrame();
  }
}

}  // namespace

Routine GameMain::Shuffle(bool force) {
  const auto mayShuffle = [this] { return isPlaying && !isGameResult && CanIShuffle() && IsAtRest(); };
  if (!mayShuffle()) co_return;
  co_await WaitSeconds(kSecondLookSeconds);
  if (!mayShuffle() || IsGameSuccess(true) || !FindSolutions().empty()) co_return;

  // Only now does this state of the board count as checked.
  shuffleOrder = eventCount;
  if (IsCanMixMoves() || (!force && !FindMoves().empty())) co_return;

  const BoardPause pause;
  co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
  co_await CarryChips(Towards::Centre, kGatherSeconds, Straight);
  const bool isPlayable = Rearrange(*this);
  co_await CarryChips(Towards::Cells, kGatherSeconds, Straight);
  bestMove.reset();
  if (isPlayable) {
    ++shuffleOccurredCount;
  } else {
    ResultGameLose(GameFailResultReason::ShuffleLimit);
  }
}

// When it finds no quiet arrangement, play goes on with the last one: its matches resolve, or the board is found dead.
Routine GameMain::ShuffleBooster() {
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await WaitSeconds(kSecondLookSeconds);
  if (!isPlaying || !CanIShuffle() || isGameResult) co_return;

  const BoardPause pause;
  BoardManager::main->RemoveTutorialOutlineEffect();
  co_await CarryChips(Towards::Centre, kSwirlSeconds, Swirl);
  Rearrange(*this);
  co_await CarryChips(Towards::Cells, kFlyOutSeconds, Straight);
  SetBestMovesNull();
}

}  // namespace Fizzgrove
