/*
 * Plays random clips of named effects and fades between two music tracks. Shot is throttled by
 * mixBuffer, a set of effect names that a routine started in Awake empties every 0.05 seconds.
 * Each change of music goes through CrossFade, whose previous run is stopped first so that two
 * fades never set the volume at once.
 */
#include "frame/sound/AudioAssistant.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kMuteKey = "Mute";
constexpr float kFadeSeconds = 1;

}  // namespace

void AudioAssistant::Configure(const Properties& properties) {
  properties.Read("menuMusic", menuMusic);
  properties.Read("fieldMusic", fieldMusic);
  properties.Read("musicVolume", musicVolume);
  for (const Properties& row : properties.Rows()) row.Read("clips", data[row.Get<std::string>("name")]);
}

void AudioAssistant::Awake() {
  main = this;
  StartRoutine(MixBufferRoutine());
  mute = Prefs::Plain().GetInt(kMuteKey) == 1;
}

void AudioAssistant::Shot(const std::string& clip) {
  const auto effect = data.find(clip);
  // The insertion is tested last, so an unknown or empty effect leaves no name behind; a repeat
  // before the next clearing is dropped.
  if (effect == data.end() || effect->second.empty() || !mixBuffer.insert(clip).second) return;
  Audio::Play(Random::Visuals().Pick(effect->second));
}

void AudioAssistant::PlayMusic(std::string track) {
  // An empty track, as sent by muting, leaves currentTrack alone, so that unmuting can resume it.
  if (!track.empty()) currentTrack = track;
  crossFade_.Stop();
  crossFade_ = StartRoutine(CrossFade(track == "Menu" ? menuMusic : track == "Field" ? fieldMusic : ""));
}

void AudioAssistant::MuteButton() {
  mute = !mute;
  Prefs::Plain().SetBool(kMuteKey, mute);
  PlayMusic(mute ? "" : currentTrack);
}

Routine AudioAssistant::MixBufferRoutine() {
  while (true) {
    co_await WaitRealSeconds(mixBufferClearDelay);
    mixBuffer.clear();
  }
}

Routine AudioAssistant::CrossFade(std::string to) {
  if (music) co_await FadeMusic(1, 0);
  music.Stop();
  // Tested after the fade-out, so muting still silences the old track smoothly and only the new
  // one is held back.
  if (to.empty() || mute) co_return;
  music = Audio::Play(to, {.loop = true, .volume = 0});
  co_await FadeMusic(0, 1);
}

Routine AudioAssistant::FadeMusic(float from, float to) {
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::UnscaledDelta()) {
    music.SetVolume(Lerp(from, to, elapsed / kFadeSeconds) * musicVolume);
    co_await NextFrame();
  }
  // The loop ends without a step at exactly kFadeSeconds, so this sets the final volume.
  music.SetVolume(to * musicVolume);
}

}  // namespace Fizzgrove
