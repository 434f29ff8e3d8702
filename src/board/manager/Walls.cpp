// Everything that cuts the links between cells: walls and tunnels.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/cells/SlotGravity.h"
#include "board/cells/Wall.h"

namespace Fizzgrove {
namespace {

// The two closed sides of the tunnels 1 to 6.
constexpr std::array<Side, 2> kTunnelWalls[] = {
    {Side::Top, Side::Bottom}, {Side::Left, Side::Right},  {Side::Top, Side::Right},
    {Side::Top, Side::Left},   {Side::Left, Side::Bottom}, {Side::Right, Side::Bottom},
};

// Tunnel 0 only removes the old picture. A number above 6 or below 0 still closes the slanted
// sides, but gets neither straight walls nor a picture.
void ApplyTunnel(Slot& slot, int tunnel) {
  Destroy(slot.Find("Tunnel"));
  if (tunnel == 0) return;
  for (Side side : Utils::slantedSides) slot.SetWall(side);
  if (tunnel < 1 || tunnel > std::ssize(kTunnelWalls)) return;
  for (Side side : kTunnelWalls[tunnel - 1]) slot.SetWall(side);
  // The template's name carries the number, so the object is renamed to the fixed name by which
  // the next refresh finds and destroys it.
  ContentAssistant::main->GetItem(fmt::format("Tunnel{}", tunnel), slot.object())->name = "Tunnel";
}

}  // namespace

// Neighbours are linked first, because the tunnels and walls then cut into those links.
void BoardManager::RefreshNearSlots() {
  for (const Ref<Slot> slot : AllSlots()) slot->LinkNeighbours();
  RefreshTunnelWall();
  RefreshWall();
  SlotGravity::Reshading();
}

void BoardManager::RefreshTunnelWall() {
  for (const Ref<Slot> slot : AllSlots()) ApplyTunnel(*slot, boardData->tunnel[slot->Cell()]);
}

void BoardManager::RefreshWall() {
  for (const Ref<Wall> wall : listWall) {
    if (wall) wall->Initialize();
  }
  // Empty entries go only after the loop, since erasing inside it would invalidate its iterators.
  std::erase(listWall, nullptr);
}

void BoardManager::GenerateWalls() {
  listWall.clear();
  for (const bool horizontal : {false, true}) {
    const Grid<bool>& walls = horizontal ? boardData->wallsH : boardData->wallsV;
    for (const Ref<Slot> slot : AllSlots()) {
      if (!walls[slot->Cell()]) continue;
      const Ref<Wall> wall = ContentAssistant::main->GetItem("Wall", slot->object())->Get<Wall>();
      wall->object()->name = fmt::format("Wall{}_{}x{}", horizontal ? 'H' : 'V', slot->x, slot->y);
      wall->h = horizontal;
      wall->x = slot->x;
      wall->y = slot->y;
      listWall.push_back(wall);
    }
  }
  // Initializes the new walls, which is why `h`, `x` and `y` have to be set before this.
  RefreshWall();
}

// A drop wall is stored once, with the cell whose top or right side it closes, and is set here on
// both cells that share the edge.
void BoardManager::GenerateDropWalls() {
  for (const Side side : {Side::Top, Side::Right}) {
    Grid<bool>& walls = side == Side::Top ? boardData->dropWallsH : boardData->dropWallsV;
    for (BoardPosition cell : kAllCells) {
      const Ref<Slot> own = GetSlot(cell), other = GetSlot(cell + StepOf(side));
      // Writes back into the board data: a flag stays only where slots lie on both sides of the
      // edge.
      walls[cell] = walls[cell] && own && other;
      if (!walls[cell]) continue;
      own->SetDropWall(side);
      other->SetDropWall(Utils::MirrorSide(side));
    }
  }
}

}  // namespace Fizzgrove
