/*
 * Keeps the sound effects and the music settings in one Player and drives Mixer from them.
 * PlayCapped adds a Voice, and Step, called with the time passed, starts the delayed ones and ends
 * the finished ones by its own count, without asking the mixer. A stopped voice is only retired
 * and stays in the list until the next Step erases it, so other code may stop voices while looping
 * over them. Changes of level or mute are stored first and then sent to the mixer by ApplyVolumes.
 */
#include "engine/system/Audio.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/system/Application.h"
#include "engine/system/Mixer.h"

namespace engine {
namespace {

// Gives 0 when the marker is missing or the bytes end too soon. memcpy copes with any alignment
// but keeps the machine's byte order, which has to be little-endian as Ogg's is.
template <class Number>
Number ReadAt(const std::string& bytes, std::size_t marker, std::size_t offset) {
  Number number = 0;
  if (marker != std::string::npos && marker + offset + sizeof number <= bytes.size())
    std::memcpy(&number, &bytes[marker + offset], sizeof number);
  return number;
}

struct Clip {
  std::string name, group;
  std::filesystem::path file;
  std::optional<float> length;

  // An Ogg file's last page counts its samples, and its first gives their rate.
  float Length() {
    // The whole file is read on the first call only; a failed read is remembered as length 0 too.
    if (length) return *length;
    const std::string bytes = Files::Read(file).value_or("");
    // The sample count follows the four letters, a version byte and a flag byte, hence 6. The rate
    // follows the seven-byte marker, a four-byte version and a channel byte, hence 12. 88200
    // samples at 44100 make 2 seconds.
    const auto samples = ReadAt<std::int64_t>(bytes, bytes.rfind("OggS"), 6);
    const auto rate = ReadAt<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    return length.emplace(rate == 0 ? 0 : static_cast<float>(samples) / static_cast<float>(rate));
  }
};

struct Voice : Object {
  // Points into the Player's map, whose entries are added only in its constructor and do not move.
  Clip* clip = nullptr;
  SoundOptions options;
  std::string capId;
  // Seconds of the clip used up, which run faster than real time at a pitch above 1.
  float played = 0;
  bool begun = false;
  int channel = Mixer::kNoChannel;

  float Volume() const;
  void Begin();
  void Stop() {
    // Clearing the channel matters because ApplyVolumes still visits a retired voice until Step
    // erases it. A voice that is waiting or already stopped passes kNoChannel.
    Mixer::Stop(std::exchange(channel, Mixer::kNoChannel));
    Retire();
  }
};

struct Player {
  Player() {
    // With the error code a missing sounds folder gives an empty set of clips instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Application::AssetPath() / "sounds", error)) {
      const auto& file = entry.path();
      // sounds/ui/click.ogg becomes the clip "click" in the group "ui". Names are shared by all
      // folders, so of two files with the same stem the one visited later wins.
      if (file.extension() == ".ogg") clips[file.stem()] = {file.stem(), file.parent_path().filename(), file};
    }
  }

  Clip* Find(std::string_view name) {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
  }

  // Sets one of the levels or switches, and tells the device.
  void Change(auto Player::*setting, auto value) {
    this->*setting = value;
    ApplyVolumes();
  }

  void ApplyVolumes() const {
    for (const auto& voice : voices) Mixer::SetVolume(voice->channel, voice->Volume());
    Mixer::SetMusic(musicMuted ? 0 : musicVolume, musicPaused);
  }

  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, float, std::less<>> groupVolumes;
  // Held by pointer so that a Voice keeps its address when the list grows, which Sound and Step
  // rely on.
  std::vector<std::unique_ptr<Voice>> voices;
  Event<std::string_view> onEffectStarted;
  std::string music;
  float musicVolume = 1, effectsVolume = 1;
  bool musicLoops = true, musicMuted = false, musicPaused = false, effectsMuted = false;
};

Player& ThePlayer() { return Forever<Player>(); }

// The factors multiply: 0.5 for the sound, 0.8 for all effects and 0.5 for its group give 0.2. A
// group without an entry counts as 1. A muted voice runs on silently and keeps its timing.
float Voice::Volume() const {
  const Player& player = ThePlayer();
  const auto group = player.groupVolumes.find(clip->group);
  return player.effectsMuted
             ? 0
             : options.volume * player.effectsVolume * (group == player.groupVolumes.end() ? 1 : group->second);
}

void Voice::Begin() {
  begun = true;
  // The volume is taken at this moment, so changes made during the delay are heard.
  channel = Mixer::Play(clip->file, options.pitch, options.loop, Volume());
  ThePlayer().onEffectStarted(clip->name);
}

Clip* RequireClip(std::string_view name) {
  Clip* clip = ThePlayer().Find(name);
  if (!clip) Log::Warning("There is no sound \"{}\"", name);
  return clip;
}

}  // namespace

// onEnd is not called for a sound stopped this way; Step calls it for one that has run out.
void Sound::Stop() const {
  if (voice_) voice_.As<Voice>()->Stop();
}

void Sound::SetVolume(float volume) const {
  if (voice_) voice_.As<Voice>()->options.volume = volume;
  ThePlayer().ApplyVolumes();
}

namespace Audio {

bool HasClip(std::string_view clip) { return ThePlayer().Find(clip) != nullptr; }
std::string GroupOf(std::string_view clip) { return HasClip(clip) ? ThePlayer().Find(clip)->group : ""; }
float LengthOf(std::string_view clip) { return HasClip(clip) ? ThePlayer().Find(clip)->Length() : 0; }

Sound Play(std::string_view clip, const SoundOptions& options) { return PlayCapped(clip, "", options); }

Sound PlayCapped(std::string_view clip, std::string_view capId, const SoundOptions& options) {
  auto& voices = ThePlayer().voices;
  Clip* found = RequireClip(clip);
  const auto sharesCap = [capId](const auto& voice) { return voice->IsAlive() && voice->capId == capId; };
  // Voices still waiting out their delay count towards the cap too. With three alive under an id,
  // a fourth call gets an empty Sound; an empty id is not capped.
  if (!found || (!capId.empty() && std::ranges::count_if(voices, sharesCap) >= kSoundsPerCap)) return {};
  Voice& voice = *voices.emplace_back(std::make_unique<Voice>());
  voice.clip = found;
  voice.options = options;
  voice.capId = capId;
  if (options.delay <= 0) voice.Begin();
  return Sound(&voice);
}

void StopEffects() {
  for (const auto& voice : ThePlayer().voices) voice->Stop();
}

void StopEffect(std::string_view clip) {
  for (const auto& voice : ThePlayer().voices) {
    if (voice->clip->name == clip) voice->Stop();
  }
}

void PlayMusic(std::string_view clip, bool loop) {
  Player& player = ThePlayer();
  const Clip* found = RequireClip(clip);
  if (!found) return;
  player.musicLoops = loop;
  // The same name lets the music go on from where it is, though a pause is still lifted below.
  if (std::exchange(player.music, found->name) != clip) Mixer::PlayMusic(found->file, loop);
  PauseMusic(false);
}

void StopMusic() {
  // Without this, asking for the same clip again would look like music already playing and not
  // start it.
  ThePlayer().music.clear();
  Mixer::StopMusic();
}

void PauseMusic(bool paused) { ThePlayer().Change(&Player::musicPaused, paused); }
void MuteMusic(bool muted) { ThePlayer().Change(&Player::musicMuted, muted); }
void MuteEffects(bool muted) { ThePlayer().Change(&Player::effectsMuted, muted); }
void SetMusicVolume(float volume) { ThePlayer().Change(&Player::musicVolume, volume); }
void SetEffectsVolume(float volume) { ThePlayer().Change(&Player::effectsVolume, volume); }
const std::string& CurrentMusic() { return ThePlayer().music; }
bool IsMusicPaused() { return ThePlayer().musicPaused; }
bool IsMusicMuted() { return ThePlayer().musicMuted; }
bool AreEffectsMuted() { return ThePlayer().effectsMuted; }
float MusicVolume() { return ThePlayer().musicVolume; }
float EffectsVolume() { return ThePlayer().effectsVolume; }
Event<std::string_view>& OnEffectStarted() { return ThePlayer().onEffectStarted; }

void SetGroupVolume(std::string_view group, float volume) {
  ThePlayer().groupVolumes[std::string(group)] = volume;
  ThePlayer().ApplyVolumes();
}

void OpenDevice() {
  Mixer::Open();
  // Music chosen earlier is started from its remembered name; effects that have already begun are
  // not played again.
  if (const Clip* music = ThePlayer().Find(CurrentMusic())) Mixer::PlayMusic(music->file, ThePlayer().musicLoops);
  ThePlayer().ApplyVolumes();
}

void Step(float seconds) {
  auto& voices = ThePlayer().voices;
  // Listeners and onEnd may play new sounds and so grow the list. Indexing survives that where
  // iterators would not, and the fixed count leaves the new voices for the next step.
  for (std::size_t index = 0, count = voices.size(); index < count; ++index) {
    Voice& voice = *voices[index];
    if (!voice.IsAlive()) continue;
    if (!voice.begun) {
      // A delay of 0.1 with steps of 0.04 starts the sound on the third step.
      if ((voice.options.delay -= seconds) <= 0) voice.Begin();
    } else if (!voice.options.loop &&
               (voice.played += seconds * voice.options.pitch) > voice.clip->Length() + seconds) {
      // The voice is stopped before onEnd runs, so the callback finds it ended and its place under
      // the cap free. The test allows one step of grace: a 3 second clip at pitch 2, in steps of
      // 0.1, ends on the 16th, when 3.2 passes 3.1.
      voice.Stop();
      Errors::Guard(voice.options.onEnd);
    }
  }
  std::erase_if(voices, [](const auto& voice) { return !voice->IsAlive(); });
}

}  // namespace Audio
}  // namespace engine
