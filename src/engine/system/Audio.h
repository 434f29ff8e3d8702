#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

namespace engine {

struct SoundOptions {
  bool loop = false;
  float delay = 0;
  float volume = 1;
  float pitch = 1;
  Action<> onEnd = {};
};

// A sound that is playing or waiting to; every call on one that has ended is harmless.
class Sound {
 public:
  Sound() = default;
  explicit Sound(Ref<Object> voice) : voice_(voice) {}

  bool IsPlaying() const { return static_cast<bool>(voice_); }
  explicit operator bool() const { return IsPlaying(); }
  void Stop() const;
  void SetVolume(float volume) const;

 private:
  Ref<Object> voice_;
};

// Plays the clips of assets/sounds by file name; a clip's folder is its group. Sounds keep their timing without a
// device.
namespace Audio {

inline constexpr int kSoundsPerCap = 3;

bool HasClip(std::string_view clip);
std::string GroupOf(std::string_view clip);
float LengthOf(std::string_view clip);

// An unknown clip logs a warning and plays nothing.
Sound Play(std::string_view clip, const SoundOptions& options = {});
// Plays nothing when kSoundsPerCap sounds of that id are playing.
Sound PlayCapped(std::string_view clip, std::string_view capId, const SoundOptions& options = {});
void StopEffects();
void StopEffect(std::string_view clip);

// Asking for the music that is playing changes nothing.
void PlayMusic(std::string_view clip, bool loop = true);
void StopMusic();
void PauseMusic(bool paused);
const std::string& CurrentMusic();
bool IsMusicPaused();

void MuteMusic(bool muted);
void MuteEffects(bool muted);
bool IsMusicMuted();
bool AreEffectsMuted();
void SetMusicVolume(float volume);
float MusicVolume();
void SetEffectsVolume(float volume);
float EffectsVolume();
void SetGroupVolume(std::string_view group, float volume);

// Called with the name of each effect as it starts.
Event<std::string_view>& OnEffectStarted();

}  // namespace Audio

// Plays samples as they are produced, as a video does: 44.1 kHz, stereo, interleaved.
class AudioStream {
 public:
  static constexpr int kSampleRate = 44100;

  AudioStream();
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  void Queue(std::span<const std::int16_t> samples);
  void Clear();
  void SetPaused(bool paused);
  void SetMuted(bool muted);

  struct Buffer;

 private:
  std::shared_ptr<Buffer> buffer_;
};

}  // namespace engine
