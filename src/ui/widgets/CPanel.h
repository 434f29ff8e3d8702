#pragma once

#include <string>

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

// A panel that comes and goes with clips of its Animator, which play on while the game's time stands still.
// Attributes: show, hide (the clips' names).
class CPanel : public InjectableBehaviour {
 public:
  static inline int uiAnimation = 0;  // How many panels are playing a clip.

  std::string show, hide;

  void SetActive(bool active);

  void Configure(const Properties& properties) override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetClip(std::string clip);

  std::string currentClip;
  float clipSeconds_ = 0;
};

}  // namespace Fizzgrove
