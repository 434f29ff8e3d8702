#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A self-contained player of randomised effects and of two tunes that it fades between. Attributes: menuMusic,
// fieldMusic, musicVolume; each <data name="ChipCrush" clips="a b"/> gives the clips of one effect.
class AudioAssistant : public Behaviour {
 public:
  static constexpr float mixBufferClearDelay = 0.05f;
  static inline Ref<AudioAssistant> main;

  std::string currentTrack;
  float musicVolume = 1;
  bool mute = false;

  // One of the effect's clips, unless the effect has sounded within the last moment.
  void Shot(const std::string& clip);
  // "Menu" or "Field"; anything else fades to silence.
  void PlayMusic(std::string track);
  void MuteButton();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDestroy() override { music.Stop(); }

 private:
  Routine MixBufferRoutine();
  Routine CrossFade(std::string to);
  Routine FadeMusic(float from, float to);

  std::map<std::string, std::vector<std::string>> data;
  std::set<std::string> mixBuffer;
  std::string menuMusic, fieldMusic;
  Sound music;
  RoutineHandle crossFade_;
};

}  // namespace Fizzgrove
