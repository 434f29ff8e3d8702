#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The sugar crust on a cell's floor. It is no block: chips move over it, and each crush on the cell takes off a level.
class RockCandy : public Behaviour {
 public:
  int targetLevel = 0;  // Levels left once the wings aimed at it have landed.

  int Level() const { return level; }
  void SetLevel(int value);
  void Remove();
  void Fill() { SetLevel(level + 1); }
  // True when it took off the last level.
  bool Crush();

  void Configure(const Properties& properties) override;

 private:
  static constexpr float effSpeed = 0.5f;  // Seconds that a level takes to grow or shrink.

  void ShowChange(int from, int to);

  int level = 0;
  std::vector<const Sprite*> sprites;
  Ref<SpriteRenderer> layer_;
  Ref<SpriteRenderer> effSr;
};

}  // namespace Fizzgrove
