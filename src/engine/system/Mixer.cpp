/*
 * Plays sound files on a fixed set of mixer channels, one piece of music, and streams of raw
 * samples laid over both. A played file goes through a cache of decoded and repitched chunks, and
 * its channel stays reserved until Stop is called for it. The AudioStream methods fill shared
 * buffers that the device's thread drains in MixStreams, so both sides take streamLock before they
 * touch them.
 */
#include "engine/system/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <deque>
#include <map>
#include <mutex>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/system/Audio.h"

namespace engine {

// Owned jointly by its AudioStream and the device's list. Pausing keeps the queued samples for
// later, while muting lets them run out unheard.
struct AudioStream::Buffer {
  std::deque<std::int16_t> samples;
  bool paused = false, muted = false;
};

namespace {

constexpr int kChannels = 32;
constexpr int kBufferFrames = 1024;
// Pitches are rounded to 1/24, so near ones share a cached chunk: 1.01 gives step 24, the plain
// file, and 1.5 gives step 36.
constexpr float kPitchSteps = 24;

struct Device {
  bool open = false;
  std::map<std::pair<std::filesystem::path, int>, Mix_Chunk*> chunks;
  // The memory behind the repitched chunks. Mix_QuickLoad_RAW copies nothing, so an entry must
  // stay unchanged while its chunk can play.
  std::deque<std::vector<std::int16_t>> pitchedSamples;
  // A sound that ends by itself still holds its place here until Stop is called.
  std::array<bool, kChannels> taken{};
  Mix_Music* music = nullptr;
  std::mutex streamLock;  // The device's thread reads the streams.
  std::vector<std::shared_ptr<AudioStream::Buffer>> streams;
};

Device& TheDevice() { return Forever<Device>(); }

int Level(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

// Runs after SDL_mixer has mixed its channels and music, and adds each stream to the result. The
// sum is an int, clamped before it is narrowed: 30000 + 10000 becomes 32767 instead of wrapping
// round.
void MixStreams(void*, Uint8* bytes, int length) {
  const std::scoped_lock lock(TheDevice().streamLock);
  for (const auto& stream : TheDevice().streams) {
    for (std::int16_t& sample : std::span(reinterpret_cast<std::int16_t*>(bytes), length / 2)) {
      if (stream->paused || stream->samples.empty()) break;
      if (!stream->muted)
        sample = static_cast<std::int16_t>(std::clamp(sample + stream->samples.front(), -32768, 32767));
      stream->samples.pop_front();
    }
  }
}

// Reads 4-byte frames, two 16-bit sides, which is the format that Open asks for. At pitch 1.5 the
// second output frame lies at place 1.5, halfway between source frames 1 and 2.
Mix_Chunk* Resampled(const Mix_Chunk& chunk, float pitch) {
  const auto* source = reinterpret_cast<const std::int16_t*>(chunk.abuf);
  const std::size_t frames = chunk.alen / 4;
  auto& samples = TheDevice().pitchedSamples.emplace_back();
  // Stops before the last frame, which serves only as a right-hand neighbour; going further would
  // read past the chunk.
  for (double place = 0; place + 1 < static_cast<double>(frames); place += pitch) {  // NOLINT(cert-flp30-c)
    const std::int16_t* frame = source + 2 * static_cast<std::size_t>(place);
    const auto weight = static_cast<float>(place - std::floor(place));
    for (int side = 0; side < 2; ++side)
      samples.push_back(static_cast<std::int16_t>(Lerp(frame[side], frame[side + 2], weight)));
  }
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), samples.size() * 2);
}

Mix_Chunk* ChunkOf(const std::filesystem::path& file, float pitch) {
  const int step = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * kPitchSteps));
  // The new entry starts as null and stays so if loading fails, so a bad file is not read again.
  // The nested ChunkOf call may insert the plain chunk, which leaves this map iterator valid.
  const auto [place, isNew] = TheDevice().chunks.try_emplace({file, step});
  if (!isNew) return place->second;
  if (step == static_cast<int>(kPitchSteps)) return place->second = Mix_LoadWAV(file.c_str());
  const Mix_Chunk* plain = ChunkOf(file, 1);
  return place->second = plain ? Resampled(*plain, static_cast<float>(step) / kPitchSteps) : nullptr;
}

}  // namespace

namespace Mixer {

void Open() {
  TheDevice().open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                     Mix_OpenAudioDevice(AudioStream::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (!IsOpen()) return Log::Info("No sound device; the game is silent");
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(MixStreams, nullptr);
}

void Close() {
  // The music must be freed while the device is still open.
  StopMusic();
  if (std::exchange(TheDevice().open, false)) Mix_CloseAudio();
}

bool IsOpen() { return TheDevice().open; }

int Play(const std::filesystem::path& file, float pitch, bool loop, float volume) {
  auto& taken = TheDevice().taken;
  // When no channel is free this is kChannels, which the next line turns into kNoChannel.
  const auto channel = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  Mix_Chunk* chunk = IsOpen() && channel < kChannels ? ChunkOf(file, pitch) : nullptr;
  if (!chunk) return kNoChannel;
  taken[channel] = true;
  // A channel keeps the volume of its last sound, so it is set before the new one starts.
  SetVolume(channel, volume);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  return channel;
}

void SetVolume(int channel, float volume) {
  if (IsOpen() && channel != kNoChannel) Mix_Volume(channel, Level(volume));
}

void Stop(int channel) {
  if (!IsOpen() || channel == kNoChannel) return;
  Mix_HaltChannel(channel);
  TheDevice().taken[channel] = false;
}

void PlayMusic(const std::filesystem::path& file, bool loop) {
  StopMusic();
  if (IsOpen() && (TheDevice().music = Mix_LoadMUS(file.c_str())))
    Mix_FadeInMusic(TheDevice().music, loop ? -1 : 0, 300);
}

void StopMusic() {
  if (!TheDevice().music) return;
  Mix_HaltMusic();
  // The pointer is cleared as the music is freed, so a second call returns early.
  Mix_FreeMusic(std::exchange(TheDevice().music, nullptr));
}

void SetMusic(float volume, bool paused) {
  if (!IsOpen()) return;
  Mix_VolumeMusic(Level(volume));
  if (paused) return Mix_PauseMusic();
  Mix_ResumeMusic();
}

void PauseAll(bool paused) {
  // The mixer's device is the first and only one that the program opens.
  constexpr SDL_AudioDeviceID kMixerDevice = 2;
  // A paused device asks for no samples, so channels, music and streams all keep their places.
  if (IsOpen()) SDL_PauseAudioDevice(kMixerDevice, paused);
}

}  // namespace Mixer

AudioStream::AudioStream() : buffer_(std::make_shared<Buffer>()) {
  const std::scoped_lock lock(TheDevice().streamLock);
  TheDevice().streams.push_back(buffer_);
}

AudioStream::~AudioStream() {
  // Once the lock is released, the device's thread can no longer reach this buffer.
  const std::scoped_lock lock(TheDevice().streamLock);
  std::erase(TheDevice().streams, buffer_);
}

void AudioStream::Queue(std::span<const std::int16_t> samples) {
  const std::scoped_lock lock(TheDevice().streamLock);
  // Without a device nothing would drain the buffer, so the samples are dropped.
  if (Mixer::IsOpen()) buffer_->samples.insert(buffer_->samples.end(), samples.begin(), samples.end());
}

void AudioStream::Clear() {
  const std::scoped_lock lock(TheDevice().streamLock);
  buffer_->samples.clear();
}

void AudioStream::SetPaused(bool paused) {
  const std::scoped_lock lock(TheDevice().streamLock);
  buffer_->paused = paused;
}

void AudioStream::SetMuted(bool muted) {
  const std::scoped_lock lock(TheDevice().streamLock);
  buffer_->muted = muted;
}

}  // namespace engine
