/*
 * Looks for matches in each frame of play or bonus time and turns the strongest into crushed
 * cells, and into a special when its shape earns one. The search copies the chip ids into a flat
 * map that rules cells out cheaply, then lets the remaining slots analyse themselves. The winner
 * is resolved by walking the board again from its cell; the solution supplies only the directions,
 * boxes and count. Crushing changes the board, which is why a single match is handled before the
 * next search.
 */
#include "analytics/AppEventManager.h"
#include "events/quests/DailyQuestManager.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"

namespace Fizzgrove {

namespace {

constexpr int kComboSoundCount = 10;

// A special that a match can make, and what making it counts for.
struct Reward {
  ChipType chip;
  ScoreType score;
  DailyQuestType quest;
  CollectBlockType goal;
  // Points at the counter in AppEventTempBox to raise; Resolve does so only for a special that the
  // player's own last swap made.
  int AppEventTempBox::*tally;
};

constexpr Reward kAreaBomb{ChipType::SimpleBomb, ScoreType::MakeItem3x3, DailyQuestType::MakeBlockBomb,
                           CollectBlockType::MakeSimpleBomb, &AppEventTempBox::howManyMakeBlock3x3};
constexpr Reward kRowBomb{ChipType::HBomb, ScoreType::MakeItem4x1, DailyQuestType::MakeBlockStriped,
                          CollectBlockType::MakeHBomb, &AppEventTempBox::howManyMakeBlock4x1};
constexpr Reward kColumnBomb{ChipType::VBomb, ScoreType::MakeItem4x1, DailyQuestType::MakeBlockStriped,
                             CollectBlockType::MakeVBomb, &AppEventTempBox::howManyMakeBlock4x1};
constexpr Reward kRainbow{ChipType::RainbowBomb, ScoreType::MakeItem5x1, DailyQuestType::MakeBlockRainbow,
                          CollectBlockType::MakeRainbowChip, &AppEventTempBox::howManyMakeBlock5x1};
// MakeSpecial knows this reward by its address, so a copy of it would be crushed without the quiet
// flag.
constexpr Reward kWing{ChipType::Chip2x2, ScoreType::MakeItem2x2, DailyQuestType::MakeBlockRocket,
                       CollectBlockType::MakeCandyChip, &AppEventTempBox::howManyMakeBlock2x2};

// Null for lines of three. A line bomb fires across the line that made it.
const Reward* RewardOfLines(const Solution& match) {
  if (match.count < 4) return nullptr;
  if (match.count == 4) return match.h ? &kColumnBomb : &kRowBomb;
  // Both arms must be short. With negH 2, posH 0, negV 0 and posV 2 the sums are 2 and 2, which
  // gives an area bomb. A straight line of five has one direction only, and a cross with an arm
  // sum of 4 is too long, so both give a rainbow.
  const bool isShortCross = match.h && match.v && match.negH + match.posH <= 3 && match.negV + match.posV <= 3;
  return isShortCross ? &kAreaBomb : &kRainbow;
}

// Some cells of a match, and the one among them whose chip was swapped last: a special appears there.
struct MatchCells {
  std::vector<Ref<Slot>> slots;
  Ref<Slot> newest;
  int movementID = -1;

  // The slot must hold a chip. A slot already listed is not added twice. Only a greater movementID
  // replaces the newest, so of equals the first added stays: ids 4, 9 and 9 leave the second slot
  // as the newest.
  void Add(Ref<Slot> slot) {
    if (std::ranges::find(slots, slot) == slots.end()) slots.push_back(slot);
    if (slot->GetChip()->movementID <= movementID) return;
    movementID = slot->GetChip()->movementID;
    newest = slot;
  }
  bool TouchesJelly() const {
    return std::ranges::any_of(slots, [](Ref<Slot> slot) { return slot->IsPaintedJelly; });
  }
};

// The colours on the board. The board is searched in every frame, and nearly all cells can be ruled out by these alone.
class ColorMap {
 public:
  explicit ColorMap(const BoardManager& board) {
    colors_.fill(Chip::kNoColor);
    for (int x = 0; x < kBoardSide; ++x) {
      for (int y = 0; y < kBoardSide; ++y) {
        const Slot* slot = board.slots(x, y).get();
        const SlotForChip* holder = slot ? slot->slotForChip.get() : nullptr;
        if (const Chip* chip = holder ? holder->chip.get() : nullptr) colors_[IndexOf({x, y})] = chip->id;
      }
    }
    // One pass marks every line of three and every box at once, rather than asking each cell about its neighbours. It
    // may start on the margin, whose cells are empty.
    for (int here = IndexOf({0, 0}); here <= IndexOf({kBoardSide - 1, kBoardSide - 1}); ++here) {
      const int color = colors_[here];
      if (color == Chip::kNoColor) continue;
      if (colors_[here - 1] == color && colors_[here + 1] == color) Mark({here - 1, here, here + 1});
      if (colors_[here - kStride] == color && colors_[here + kStride] == color) {
        Mark({here - kStride, here, here + kStride});
      }
      // Each box is tested from its corner with the lowest x and y, so it is found once.
      if (colors_[here + 1] == color && colors_[here + kStride] == color && colors_[here + kStride + 1] == color) {
        Mark({here, here + 1, here + kStride, here + kStride + 1});
      }
    }
  }

  // Whether the cell lies in a line of three, or in a box, of its colour.
  bool MayMatch(BoardPosition cell) const { return mayMatch_[IndexOf(cell)]; }

 private:
  static constexpr int kMargin = 1;  // Of empty cells, which end every chain.
  // Example: a side of 9 gives a stride of 11, so cell (0, 0) has index 12 and cell (8, 8) has
  // 108. The furthest read, 108 + 12, is 120, the last element, so the neighbour tests need no
  // bounds checks.
  static constexpr int kStride = kBoardSide + 2 * kMargin;
  static int IndexOf(BoardPosition cell) { return (cell.x + kMargin) * kStride + cell.y + kMargin; }

  void Mark(std::initializer_list<int> indices) {
    for (const int index : indices) mayMatch_[index] = true;
  }

  std::array<int, kStride * kStride> colors_;
  std::array<bool, kStride * kStride> mayMatch_{};
};

// Carries out one match: makes its special, if its shape earns one, and crushes the rest.
class MatchResolver {
 public:
  // Keeps references to the game and the match, so both must outlive the resolver.
  MatchResolver(GameMain& game, const Solution& match, int color)
      : game_(game), board_(*BoardManager::main), match_(match), cell_(match.x, match.y), color_(color) {}

  static bool CanMatch(Ref<Slot> slot) {
    return slot && slot->canBeCrush && slot->GetChip() && slot->GetChip()->IsMatchable();
  }

  void Resolve() {
    MatchCells lines = FindLines();
    const MatchCells boxes = FindBoxes();
    // Settled for the whole match before the first crush, because Crush hands it on for every
    // cell.
    paintsJelly_ = IsMode(GoalTarget::Jelly) && (lines.TouchesJelly() || boxes.TouchesJelly());

    const Reward* reward = RewardOfLines(match_);
    const MatchCells& source = reward || !boxes.newest ? lines : boxes;
    if (!reward && boxes.newest) reward = &kWing;
    // This and the next line must come before the boxes are added: source may refer to lines
    // itself, and Add would then move its newest cell and movementID.
    const Ref<Slot> centre = source.newest;
    const bool isPlayersOwn = source.movementID == game_.lastMovementId && game_.currentTurn == VSTurn::Player;
    // Add skips shared cells: a line of three and a box with two cells in common make five cells
    // to crush, not seven.
    for (const Ref<Slot> slot : boxes.slots) lines.Add(slot);

    if (!reward) return CrushPlainMatch(lines.slots, *centre);
    MakeSpecial(*reward, *centre);
    if (isPlayersOwn) ++(AppEventManager::m_TempBox.*reward->tally);
    for (const Ref<Slot> slot : lines.slots) {
      // The centre now holds the new special, which a second crush would hit.
      if (slot != centre) MergeInto(*slot, *centre);
    }
  }

 private:
  Ref<Slot> Partner(BoardPosition cell) const {
    const Ref<Slot> slot = board_.GetSlot(cell);
    return CanMatch(slot) && slot->GetChip()->id == color_ ? slot : Ref<Slot>();
  }

  MatchCells FindLines() const {
    MatchCells lines;
    for (const BoardPosition step : {BoardPosition(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
      if (!(step.y == 0 ? match_.h : match_.v)) continue;
      for (BoardPosition cell = cell_ + step; Partner(cell); cell = cell + step) lines.Add(Partner(cell));
    }
    lines.Add(board_.GetSlot(cell_));
    return lines;
  }

  // The cells of all complete boxes; the newest is that of the first box.
  MatchCells FindBoxes() const {
    MatchCells boxes;
    Ref<Slot> newestOfFirst;
    for (int box = 0; box < kBoxCount; ++box) {
      if (!match_.boxCombinationPos[box]) continue;
      const BoardPosition far = cell_ + BoardPosition(kBoxOffsetX[box], kBoxOffsetY[box]);
      // For cell (3, 4) and an offset of (1, 1) these are (4, 5), (3, 5), (4, 4) and the cell
      // itself. One missing partner drops the whole box.
      const std::array corners{Partner(far), Partner({cell_.x, far.y}), Partner({far.x, cell_.y}), Partner(cell_)};
      if (!std::ranges::all_of(corners, [](Ref<Slot> slot) { return static_cast<bool>(slot); })) continue;
      for (const Ref<Slot> corner : corners) boxes.Add(corner);
      if (!newestOfFirst) newestOfFirst = boxes.newest;
    }
    // Later boxes may have moved newest on; the cell noted after the first box is put back.
    boxes.newest = newestOfFirst;
    return boxes;
  }

  bool Crush(const Slot& slot, bool includeChip, ScoreType score = ScoreType::None, int extraChips = 0,
             bool quietly = false) {
    return board_.SlotCrush(slot.x, slot.y, true, score, includeChip, extraChips, color_, Side::Null, paintsJelly_, -1,
                            quietly);
  }

  void CrushPlainMatch(const std::vector<Ref<Slot>>& slots, const Slot& centre) {
    for (const Ref<Slot> slot : slots) Crush(*slot, true);
    game_.IncCombo();
    board_.SetScore(centre.x, centre.y, ScoreType::Match3, color_);
  }

  void MakeSpecial(const Reward& reward, Slot& slot) {
    game_.IncCombo();
    Crush(slot, true, reward.score, match_.count - 1, &reward == &kWing);
    if (const Ref<Chip> left = slot.GetChip()) left->HideChip(true);
    CreateChip(reward.chip, slot);

    const Inject<DailyQuestManager> quests;
    quests->SetQuestProgressValue(reward.quest);
    quests->SetQuestProgressValue(DailyQuestType::MakeBlockSpecial);
    game_.DecreaseCollectMakeSpecialBlock(reward.goal, slot.Position(), color_);
    SoundSFX::PlayCap(SFXIndex::Fusion);
  }

  Ref<Chip> CreateChip(ChipType type, const Slot& slot) {
    switch (type) {
      case ChipType::SimpleBomb: return board_.GetNewBomb(slot.x, slot.y, slot.Position(), color_, true);
      case ChipType::HBomb: return board_.GetNewColorHBomb(slot.x, slot.y, slot.Position(), color_, true);
      case ChipType::VBomb: return board_.GetNewColorVBomb(slot.x, slot.y, slot.Position(), color_, true);
      case ChipType::Chip2x2: return board_.GetNewChip2x2(slot.x, slot.y, slot.Position(), color_, true);
      // A rainbow takes no colour. A new reward with another chip type needs its own case, or it
      // ends up here.
      default: return board_.GetNewRainbowBomb(slot.x, slot.y, slot.Position(), true);
    }
  }

  // A plain chip flies into the new special; a special goes off where it is.
  void MergeInto(Slot& slot, const Slot& centre) {
    const Ref<Chip> chip = slot.GetChip();
    const bool isPlain = chip && chip->chipType == ChipType::SimpleChip;
    const bool blockTookIt = Crush(slot, !isPlain);
    // The crush was told to spare the plain chip, so it flies only if no block took the hit, it is
    // not being destroyed already and it still sits in this slot.
    if (isPlain && !blockTookIt && !chip->destroing && slot.GetChip() == chip) chip->CombineBomb(centre.x, centre.y);
  }

  GameMain& game_;
  BoardManager& board_;
  const Solution& match_;
  BoardPosition cell_;
  int color_;
  bool paintsJelly_ = false;
};

}  // namespace

// One match a frame, the strongest first; the others are found again.
Routine GameMain::FindingSolutionsRoutine() {
  for (;;) {
    // Waiting at the top keeps the continue below from spinning without ever yielding.
    co_await NextFrame();
    if (!isPlaying && !isBonusTime) continue;
    const std::vector<Solution> matches = FindSolutions();
    if (!matches.empty()) MatchSolution(*std::ranges::max_element(matches, {}, &Solution::potential));
  }
}

std::vector<Solution> GameMain::FindSolutions() const {
  std::vector<Solution> matches;
  if (!HasBoard()) return matches;
  const BoardManager& board = *BoardManager::main;
  const ColorMap colors(board);
  for (const BoardPosition cell : kAllCells) {
    if (!colors.MayMatch(cell)) continue;
    // Only cells where ColorMap saw a chip are marked, so the slot and its slotForChip exist here.
    if (const std::optional<Solution> match = board.slots[cell]->slotForChip->MatchAnaliz()) matches.push_back(*match);
  }
  return matches;
}

void GameMain::MatchSolution(const Solution& solution) {
  EventCounter();
  const Ref<Slot> slot = BoardManager::main->GetSlot(solution.x, solution.y);
  // The colour is read now, since crushing the first cells may remove the chip it comes from.
  if (MatchResolver::CanMatch(slot)) MatchResolver(*this, solution, slot->GetChip()->id).Resolve();
}

void GameMain::IncCombo() {
  // The count itself grows on while the sound stops at the last: a ComboCount of 0 plays Combo_1,
  // and 11 gives min(11, 9), the tenth sound.
  const int step = std::min(ComboCount++, kComboSoundCount - 1);
  SoundSFX::Play(static_cast<SFXIndex>(static_cast<int>(SFXIndex::Combo_1) + step));
}

}  // namespace Fizzgrove
