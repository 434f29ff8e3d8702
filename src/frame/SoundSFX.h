#pragma once

#include <string>
#include <string_view>

#include "frame/Prelude.h"
#include "frame/SFXIndex.h"

namespace Fizzgrove {

// Plays the sound effects. One that has no clip is logged and gives an empty Sound.
class SoundSFX {
 public:
  static Sound Play(SFXIndex index, bool loop = false, float delay = 0, Action<> endCallBack = {});
  static Sound Play(std::string_view clipName, bool loop = false, float delay = 0, Action<> endCallBack = {});
  static Sound PlayPitch(SFXIndex index, bool loop, float delay, float pitch, Action<> endCallBack = {});
  // Only a few sounds of one cap id play at once. An empty id stands for the clip's group.
  static Sound PlayCap(SFXIndex index, std::string_view cappedId = {});
  // Nothing plays if the behaviour is gone by then.
  static void PlayCapDelay(Ref<Behaviour> behaviour, float delay, SFXIndex index, std::string cappedId = {});
  static void CheckMissingAudioFile() {}

  // Empty for an effect without a clip.
  static std::string_view ClipOf(SFXIndex index);
};

}  // namespace Fizzgrove
