// What keeps a board busy, told when it has not come to rest for far longer than any effect takes.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/chips/Chip.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/controller/BusyNote.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

// Far longer than any turn takes with its cascades, obstacles and goal flights. The bot gives up after a minute.
constexpr float kRestlessSeconds = 45;
// Keeps the message short; further chips show only in the count.
constexpr size_t kChipsNamed = 4;

std::string CellOf(Vec2 point) {
  if (!HasBoard()) return "";
  const Vec2 cell = glm::round((point - BoardManager::main->GetSlotPosition(0, 0)) / BoardManager::slotoffset);
  return fmt::format(" on ({}, {})", static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// "gravity 2: Chip_Red on (1, 3), Chip_Blue on (1, 4)"
std::string ChipsThat(std::string_view what, int count, bool (*holds)(const Chip&)) {
  // The number is the counter's value, not the count of chips found. A "gravity 2" that names no
  // chip means that the counter is held although no chip on the board is moving.
  std::string text = fmt::format("{} {}", what, count);
  size_t named = 0;
  for (const Ref<Slot> slot : LiveSlots()) {
    const Ref<Chip> chip = slot->GetChip();
    if (!chip || !holds(*chip) || named == kChipsNamed) continue;
    text += fmt::format("{} {} on ({}, {})", named++ == 0 ? ":" : ",", chip->object()->name, slot->x, slot->y);
  }
  return text;
}

}  // namespace

std::string BusyNote::Of(const SceneObject& piece) { return piece.name + CellOf(piece.Position()); }

// Looks the counter up by its member pointer. One that is not in the table is still reported, just
// without its name.
std::string_view BusyNote::NameOf(int GameMain::*counter) {
  static const std::pair<int GameMain::*, std::string_view> kNames[] = {
      {&GameMain::animate, "animate"},
      {&GameMain::matching, "matching"},
      {&GameMain::gravity, "gravity"},
      {&GameMain::rolling, "rolling"},
      {&GameMain::fillingMilkEffectCount, "fillingMilkEffectCount"},
      {&GameMain::throwingMoveEffectCount, "throwingMoveEffectCount"},
      {&GameMain::throwingCollectItemCount, "throwingCollectItemCount"},
      {&GameMain::flyingWingCount, "flyingWingCount"},
      {&GameMain::SpewingCandyFactoryCount, "SpewingCandyFactoryCount"}};
  const auto* name = std::ranges::find(kNames, counter, &std::pair<int GameMain::*, std::string_view>::first);
  return name == std::end(kNames) ? "a counter" : name->second;
}

int GameMain::NoteBusy(std::string_view what, std::string source) {
  // Each holder gets a number of its own, which BusyNote keeps to erase exactly its entry, so two
  // holders of the same counter don't disturb each other. The time is stored to tell how long it
  // has been held.
  busyHolders_.emplace(++lastBusyNote_, BusyHolder{what, std::move(source), Time::Now()});
  return lastBusyNote_;
}

void GameMain::ForgetBusy(int note) { busyHolders_.erase(note); }

// Collects the counters, then the raised flags, then the noted holders with their age, and last
// the factories that still owe a throw.
std::string GameMain::DescribeBusy() const {
  std::vector<std::string> parts;
  // Compared with zero rather than tested for being above it, so a counter that has dropped below
  // zero is listed too.
  if (gravity != 0) parts.push_back(ChipsThat("gravity", gravity, [](const Chip& chip) { return chip.move; }));
  if (matching != 0)
    parts.push_back(ChipsThat("matching", matching, [](const Chip& chip) { return chip.IsMatching(); }));
  const std::pair<std::string_view, int> counters[] = {{"animate", animate},
                                                       {"rolling", rolling},
                                                       {"fillingMilkEffectCount", fillingMilkEffectCount},
                                                       {"throwingMoveEffectCount", throwingMoveEffectCount},
                                                       {"throwingCollectItemCount", throwingCollectItemCount},
                                                       {"flyingWingCount", flyingWingCount},
                                                       {"SpewingCandyFactoryCount", SpewingCandyFactoryCount}};
  for (const auto& [name, count] : counters) {
    if (count != 0) parts.push_back(fmt::format("{} {}", name, count));
  }
  // Each pair holds the text and whether the flag is in the state worth telling. For flags that
  // are normally true the test is inverted, so a cleared isPlaying appears as "isPlaying false".
  const std::pair<std::string_view, bool> flags[] = {{"isLockDrop", isLockDrop},
                                                     {"isTurnResultEnd false", !isTurnResultEnd},
                                                     {"isPlaying false", !isPlaying},
                                                     {"isFirstBoardSetting", isFirstBoardSetting},
                                                     {"doingStartCameraTween", doingStartCameraTween},
                                                     {"isConnectedMarzipath", isConnectedMarzipath},
                                                     {"canBombCandyFactory", canBombCandyFactory},
                                                     {"IsMovingNextMap", IsMovingNextMap},
                                                     {"PauseControl", PauseControl},
                                                     {"isFirstJellyComplete false", !Slot::isFirstJellyComplete}};
  for (const auto& [name, raised] : flags) {
    if (raised) parts.emplace_back(name);
  }
  for (const auto& [note, holder] : busyHolders_) {
    parts.push_back(fmt::format("{} held by {} for {:.1f} s", holder.what, holder.source, Time::Now() - holder.since));
  }
  if (HasBoard()) {
    for (const Ref<CandyFactory> factory : BoardManager::main->listCandyFactory) {
      if (factory && !factory->completeBombCandyFactory) {
        parts.push_back("a throw due from " + BusyNote::Of(*factory->object()));
      }
    }
  }
  return parts.empty() ? std::string("nothing") : Strings::Join(parts, ", ");
}

// Counts only while the level waits for no one: a popup waits for the player, and an ad stops the clock. A board at
// rest that a flag keeps from taking input counts as well.
void GameMain::WatchRest() {
  // These can block input while the counters are at zero, so IsAtRest alone is not relied on.
  const bool holdsInput = !isPlaying || PauseControl || canBombCandyFactory || !Slot::isFirstJellyComplete;
  const bool waitsForTheBoard = HasBoard() && !isGameResult && !isGameEnd && !outOfGame &&
                                !PopupManager::Instance().CurrentPopup && (!IsAtRest() || holdsInput);
  // A single frame of rest or of waiting for the player starts the count over: 40 busy seconds, a
  // short rest and 10 more seconds give no warning.
  if (!waitsForTheBoard) {
    restlessSeconds_ = 0;
    return;
  }
  // Comparing the time before and after the frame warns once per restless stretch. The frame that
  // goes from 44.99 to 45.01 s logs, and the next one finds wasDue set. After a reset the warning
  // can come again.
  const bool wasDue = restlessSeconds_ >= kRestlessSeconds;
  restlessSeconds_ += Time::Delta();
  if (!wasDue && restlessSeconds_ >= kRestlessSeconds) {
    Log::Warning("The board has not come to rest for {:.0f} s: {}", restlessSeconds_, DescribeBusy());
  }
}

}  // namespace Fizzgrove
