/*
 * Places an object's children in a row, a column or a grid inside its padding. A pass gathers the
 * children that take part, measures the room they need together, turns that extent into a block
 * aligned within the object, and sets positions from the block. Finding the block may resize the
 * object, so measuring comes before it and placing after. Local y points up, so columns and grid
 * rows count down from the block's top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

// A child whose anchors lie apart along the flow fills the group by them, so it holds no place in the line.
bool Fills(const SceneObject& child, LayoutGroup::Flow flow) {
  const Vec2 apart = child.AnchorMax() - child.AnchorMin();
  return flow == LayoutGroup::Flow::Row      ? apart.x != 0
         : flow == LayoutGroup::Flow::Column ? apart.y != 0
                                             : apart != Vec2(0);
}

// Puts the child's room, of that size, with its bottom left corner at `corner`.
void Place(SceneObject& child, Vec2 corner, Vec2 room) { child.SetLocalPosition(corner + room * child.Pivot()); }

}  // namespace

void LayoutGroup::Configure(const Properties& properties) {
  const std::string& tag = properties.Node().tag;
  flow = tag == "column" ? Flow::Column : tag == "grid" ? Flow::Grid : Flow::Row;
  properties.Read("spacing", spacing);
  properties.Read("padding", padding);
  properties.Read("align", align);
  properties.Read("columns", columns);
  properties.Read("cellSize", cellSize);
  properties.Read("fit", fit);
  properties.Read("reverse", reverse);
}

void LayoutGroup::LayOut() {
  members_.clear();
  for (SceneObject* child : object()->children_) {
    if (child->ActiveSelf() && !Fills(*child, flow)) members_.push_back(child);
  }
  if (reverse) std::ranges::reverse(members_);
  if (flow == Flow::Grid) return LayOutGrid();
  LayOutLine(flow == Flow::Row ? 0 : 1);
}

Vec2 LayoutGroup::RoomOf(const SceneObject& child) const {
  // A set cellSize wins over the child's own size. Otherwise a text with a side of 0 is measured
  // by its laid-out lines, with the larger value taken on each axis.
  if (cellSize != Vec2(0)) return cellSize;
  const Vec2 size = child.Size();
  if (size.x > 0 && size.y > 0) return size;
  const auto* text = child.Part<Text>();
  return text ? glm::max(size, text->ShownSize()) : size;
}

Rect LayoutGroup::Block(Vec2 extent, int fitAxis) {
  const Vec2 low(padding.left, padding.bottom), high(padding.right, padding.top);
  if (fit) {
    Vec2 size = object()->Size();
    // This has to happen before LocalRect is read below, or the block would be aligned within the
    // old rectangle.
    size[fitAxis] = (extent + low + high)[fitAxis];
    object()->SetSize(size);
  }
  const Rect whole = object()->LocalRect();
  const Vec2 corner = whole.Min() + low + (whole.Size() - low - high - extent) * PointOf(align);
  return Rect::Between(corner, corner + extent);
}

void LayoutGroup::LayOutLine(int axis) {
  const int across = 1 - axis;
  Vec2 extent(0);
  for (const SceneObject* child : members_) {
    const Vec2 room = RoomOf(*child);
    extent[axis] += room[axis] + (child == members_.front() ? 0 : spacing[axis]);
    extent[across] = std::max(extent[across], room[across]);
  }
  const Rect block = Block(extent, axis);
  float passed = 0;
  for (SceneObject* child : members_) {
    const Vec2 room = RoomOf(*child);
    Vec2 corner = block.Min() + (extent - room) * PointOf(align);
    // Along the line the running total replaces the aligned place. Heights of 40 and 60 with
    // spacing 10 put the two corners 40 and 110 below the block's top.
    corner[axis] = axis == 0 ? block.x + passed : block.Max().y - passed - room.y;
    Place(*child, corner, room);
    passed += room[axis] + spacing[axis];
  }
}

void LayoutGroup::LayOutGrid() {
  // The clamp below needs a count of at least 1. An empty grid therefore keeps its size even with
  // fit, while an empty line shrinks to its padding.
  if (members_.empty()) return;
  const Vec2 cell = RoomOf(*members_.front()), pitch = glm::max(cell + spacing, Vec2(1));
  const int count = static_cast<int>(members_.size());
  // A row of n cells has n - 1 gaps, so one spacing is added before dividing: 300 free units,
  // cells of 90 and spacing 10 give 310 / 100, or 3 columns.
  const int fitting = static_cast<int>((object()->Size().x - padding.left - padding.right + spacing.x) / pitch.x);
  const int across = std::clamp(columns > 0 ? columns : fitting, 1, count), down = (count + across - 1) / across;
  const Rect block = Block(Vec2(across, down) * pitch - spacing, 1);
  for (int index = 0; index < count; ++index) {
    const int column = index % across, row = index / across;
    Place(*members_[index], block.Min() + Vec2(column, down - 1 - row) * pitch, cell);
  }
}

}  // namespace engine
