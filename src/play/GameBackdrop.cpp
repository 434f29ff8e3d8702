/*
 * Picks the backdrop from the level number and scales it to cover its parent.
 */
#include "play/GameBackdrop.h"

#include "level/MapData.h"

namespace Fizzgrove {

namespace {

constexpr int kLevelsPerEpisode = 20;
constexpr int kBackdropCount = 6;

}  // namespace

const Sprite* GameBackdrop::SpriteOfLevel(int level) {
  // Levels 1 to 20 are episode 0 and show backdrop_1; level 121 is episode 6 and wraps round to
  // backdrop_1.
  const int episode = std::max(level - 1, 0) / kLevelsPerEpisode;
  return Sprite::Find(fmt::format("play/backdrop_{}", episode % kBackdropCount + 1));
}

void GameBackdrop::Start() { Get<Image>()->SetSprite(SpriteOfLevel(MapData::main ? MapData::main->gid : 1)); }

void GameBackdrop::LayOut() {
  const Vec2 ratio = object()->Parent()->Size() / object()->Size();
  // The larger ratio fills both directions: ratios of 1.2 and 1.5 give 1.5, and the width
  // overflows.
  const float scale = std::max(ratio.x, ratio.y);
  if (scale != object()->LocalScale().x) object()->SetLocalScale(scale);
}

}  // namespace Fizzgrove
