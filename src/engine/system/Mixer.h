#pragma once

#include <filesystem>

namespace engine {

// The sound device. Without one, every call does nothing.
namespace Mixer {

inline constexpr int kNoChannel = -1;

void Open();
void Close();
bool IsOpen();

int Play(const std::filesystem::path& file, float pitch, bool loop, float volume);
void SetVolume(int channel, float volume);
void Stop(int channel);
void PlayMusic(const std::filesystem::path& file, bool loop);
void StopMusic();
void SetMusic(float volume, bool paused);
void PauseAll(bool paused);

}  // namespace Mixer

// The frame loop's calls.
namespace Audio {
void OpenDevice();
void Step(float seconds);
}  // namespace Audio

}  // namespace engine
