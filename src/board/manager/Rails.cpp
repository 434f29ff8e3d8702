// Finding the rail loops of a board and showing which way they run.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"

namespace Fizzgrove {
namespace {

// Where the rail comes in and goes out in the pictures 1 to 16. Only a jump needs them: neighbours show the way.
struct RailPicture {
  Side in, out;
};

constexpr RailPicture kRailPictures[] = {
    {Side::Left, Side::Right},   {Side::Right, Side::Left},  {Side::Top, Side::Bottom}, {Side::Bottom, Side::Top},
    {Side::Bottom, Side::Right}, {Side::Left, Side::Bottom}, {Side::Top, Side::Left},   {Side::Right, Side::Top},
    {Side::Right, Side::Bottom}, {Side::Top, Side::Right},   {Side::Left, Side::Top},   {Side::Bottom, Side::Left},
    {Side::Left, Side::Right},   {Side::Right, Side::Left},  {Side::Top, Side::Bottom}, {Side::Bottom, Side::Top},
};

RailPicture PictureOf(int railImage) {
  const bool isKnown = railImage >= 1 && railImage <= std::ssize(kRailPictures);
  return isKnown ? kRailPictures[railImage - 1] : RailPicture{Side::Top, Side::Top};
}

void AddFacing(const Slot& slot, std::string_view key, float degrees) {
  ContentAssistant::main->GetItem(key, slot.object())->SetLocalRotation(degrees);
}

// Shows the track from one cell to the next. Where the rail jumps, both ends get a portal of the next colour.
void ShowRailLink(const Slot& from, const Slot& to, const Grid<int>& railImage, int& portalColor) {
  const BoardPosition step = to.Cell() - from.Cell();
  if (step == BoardPosition()) return;
  const bool jumps = std::abs(step.x) > 1 || std::abs(step.y) > 1;
  const Side out = jumps ? PictureOf(railImage[from.Cell()]).out : Utils::SideOfStep(step.x, step.y);
  const Side in = jumps ? PictureOf(railImage[to.Cell()]).in : Utils::MirrorSide(out);
  AddFacing(from, "RailTrackOut", TurnTowards(out));
  AddFacing(to, "RailTrackIn", TurnTowards(in));
  if (!jumps) return;

  const std::string portal = fmt::format("EffPotal{}", BoardManager::chipTypesSimple[portalColor++ % kChipColorCount]);
  AddFacing(from, portal, TurnTowards(out) - 180);  // A portal is drawn on the top edge.
  AddFacing(to, portal, TurnTowards(in) - 180);
}

}  // namespace

void BoardManager::SetRailSlot() {
  listRailStartSlot.clear();
  int portalColor = Random::Visuals().Range(0, kChipColorCount);
  for (const Ref<Slot> start : AllSlots()) {
    if (!boardData->rail[start->Cell()] || start->isRailRoad) continue;
    const std::vector<Ref<Slot>> loop = TraceRailLoop(start);
    if (!loop.empty()) listRailStartSlot.push_back(start);
    for (size_t i = 0; i < loop.size(); ++i) {
      loop[i]->isRailRoad = true;
      loop[i]->railNextSlot = loop[(i + 1) % loop.size()];
      ShowRailLink(*loop[i], *loop[i]->railNextSlot, boardData->railImage, portalColor);
    }
  }
}

// The cells from `start` round to the one before it; none when the rail does not come back.
std::vector<Ref<Slot>> BoardManager::TraceRailLoop(Ref<Slot> start) const {
  std::vector<Ref<Slot>> loop;
  Ref<Slot> slot = start;
  do {
    loop.push_back(slot);
    const BoardPosition* next = boardData->dicRailNextPosition.Find(slot->Cell());
    if (!next || !GetSlot(*next)) {
      Log::Warning("({},{}) rail next position is null", slot->x, slot->y);
      return {};
    }
    slot = GetSlot(*next);
  } while (std::ranges::count(loop, slot) == 0);

  if (slot == start) return loop;
  Log::Warning("({},{}) rail does not come back to this cell", start->x, start->y);
  return {};
}

}  // namespace Fizzgrove
