#pragma once

#include "play/hud/InGameUIOrientationVariable.h"

namespace Fizzgrove {

class TrophyManager;

// The upright layout of the HUD: one plate above the board and the boosters below it, in the colours of a normal, a
// hard or a trophy level.
class InGameUIOrientationPortrait : public InGameUIOrientationVariable {
 public:
  Ref<SceneObject> AnchorBoardPositionTop, AnchorBoardPositionBottom;

  void InitUITween() override;
  void ShowUITween() override;
  Vec2 GetBoardPosition() const override;

  void Configure(const Properties& properties) override;
  void Start() override;

 private:
  // An image that changes with the kind of level. Rows of the layout: image, hard, trophy, hardOnly.
  struct Skin {
    Ref<Image> image;
    const Sprite* hard;
    const Sprite* trophy;
    bool hardOnly;
  };

  void Init();

  Inject<TrophyManager> _trophyManager;
  std::vector<Skin> skins_;
  Slide TweenValueCollectInfo, TweenValueLevelInfo, TweenValueScoreInfo, TweenValueMoveInfo;
};

}  // namespace Fizzgrove
