/*
 * Tracks the crust's level and animates each change. Fill, Remove and Crush all go through
 * SetLevel, which clamps the value, updates the picture and calls ShowChange only if the level
 * really moved.
 */
#include "board/blocks/RockCandy.h"

#include "board/blocks/BlockInterface.h"

namespace Fizzgrove {

void RockCandy::Configure(const Properties& properties) {
  properties.Read("sprites", sprites);
  layer_ = Require<SpriteRenderer>("Layer");
  effSr = Require<SpriteRenderer>("Change");
  layer_->SetEnabled(false);
}

void RockCandy::SetLevel(int value) {
  // The top level is the number of sprites: with three of them, a Fill at level 3 stays at 3 and
  // shows no change.
  const int previous = std::exchange(level, std::clamp(value, 0, static_cast<int>(sprites.size())));
  targetLevel = level;
  layer_->SetEnabled(level > 0);
  if (level > 0) layer_->SetSprite(sprites[level - 1]);
  if (level != previous) ShowChange(previous, level);
}

// The level that goes shrinks away over what is left; one that comes grows.
void RockCandy::ShowChange(int from, int to) {
  const Ref<SceneObject> changing = (to < from ? effSr : layer_)->object();
  // An unfinished tween jumps to its end first, so that it cannot go on pulling at the scale set
  // next.
  Tweens::Kill(changing, /*complete=*/true);
  changing->SetLocalScale(to < from ? 1 : 0);
  Tweens::Scale(changing, to < from ? 0 : 1, effSpeed);
  if (to > from) return;
  // Here from is greater than to, hence at least 1, and the index is valid. A drop from 3 to 1
  // shrinks only the picture of level 3.
  effSr->SetSprite(sprites[from - 1]);
  Require<ParticleSystem>("Splinters")->Play();
}

// Clears the crust without crediting the goal, unlike Crush.
void RockCandy::Remove() {
  if (level > 0) SetLevel(0);
}

// From level 2 the first crush reports progress and returns false, the second collects and returns
// true, and a third finds nothing and returns false.
bool RockCandy::Crush() {
  if (level <= 0) return false;
  SetLevel(level - 1);
  if (level > 0) {
    ReportGoalProgress(CollectBlockType::RockCandy);
    return false;
  }
  CollectAtOnce(CollectBlockType::RockCandy);
  return true;
}

}  // namespace Fizzgrove
