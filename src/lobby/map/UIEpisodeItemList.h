#pragma once

#include <vector>

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class TrophyManager;
class UILevelBall;

// One episode of the world map: a strip with its name that opens into a landscape with twenty level balls. Attribute:
// themes, the landscapes that the episodes take in turn.
class UIEpisodeItemList : public InjectableBehaviour {
 public:
  enum class EpisodeItemTweenState { Opening, Closing, Open, Close };

  int EpisodeNo = 1;

  void SetData(int episodeNo);
  bool IsOpened() const {
    return tweenState == EpisodeItemTweenState::Opening || tweenState == EpisodeItemTweenState::Open;
  }
  // Opens or closes it. Closing always takes its time.
  void OnPressButton(bool doNotTween);
  void StartTrophyAnimation(int level);

  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  int FirstLevel() const;
  bool IsLocked() const;
  void Unfold(bool atOnce);
  void Fold();
  void UpdateBalls();

  Inject<TrophyManager> _trophyManager;
  std::vector<const Sprite*> themes_;
  std::vector<Ref<UILevelBall>> listObjLevelBalls;
  Ref<Image> ImageEpisodeState;
  Vec2 baseSizeDelta{0};
  EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;
};

}  // namespace Fizzgrove
