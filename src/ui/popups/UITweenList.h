#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The layout's tweens that play when a popup opens or closes. They rest at their beginning until then.
// Attributes: tweenOpen, tweenClose (the names of the objects that carry them).
class UITweenList : public Behaviour {
 public:
  const std::vector<Ref<UITweener>>& listTweenOpen() const { return m_listTweenOpen; }
  void PlayTweenListOpen();
  void PlayTweenListClose();

  void Configure(const Properties& properties) override;
  void Awake() override;

 private:
  std::vector<Ref<UITweener>> m_listTweenOpen, m_listTweenClose;
};

// Plays all the tween lists at or below its object.
class UITweenListPlayer : public Behaviour {
 public:
  void PlayTweenListOpen();
  void PlayTweenListClose();
};

}  // namespace Fizzgrove
