#pragma once

#include "engine/ui/Text.h"

namespace engine {

// <row>, <column> and <grid>: place their active children, each by its own size, at the end of every frame. A child
// that stretches along the flow (a frame behind the others, say) keeps the place that its anchors give it.
// Attributes: spacing, padding, align, columns, cellSize, fit, reverse.
class LayoutGroup : public Behaviour {
 public:
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Row;
  Vec2 spacing{0};
  Insets padding;
  Align align = Align::Center;
  int columns = 0;   // Of a grid; 0 takes as many as fit.
  Vec2 cellSize{0};  // When set, the room of each child.
  bool fit = false;  // Grows and shrinks with the children, along the flow.
  bool reverse = false;

  void Configure(const Properties& properties) override;
  // May be called to place them at once.
  void LayOut() override;

 private:
  Vec2 RoomOf(const SceneObject& child) const;
  void LayOutLine(int axis);
  void LayOutGrid();
  // The rectangle that children of this extent take.
  Rect Block(Vec2 extent, int fitAxis);

  std::vector<SceneObject*> members_;
};

}  // namespace engine
