/*
 * Brings the engine up in two stages, runs its frames and passes pause, focus and quit notices to
 * the behaviours in the scenes. Open has to come before Load, which relies on the settings, the
 * data path and the simulated flag that Open stores. Step then fixes the order within a frame:
 * time and input, answers from outside, game updates, layout, drawing, and last the clearing up
 * and saving.
 */
#include "engine/system/Runtime.h"

#include <fcntl.h>
#include <sys/file.h>

#include <random>

#include "engine/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/io/HttpPump.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Lifecycle.h"
#include "engine/system/Mixer.h"
#include "engine/system/Opener.h"
#include "engine/system/RunState.h"

namespace engine {
namespace {

// The lock lasts as long as the process. A folder that cannot be written is played from all the same.
void ClaimDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The descriptor is left open because closing it would release the lock. O_CLOEXEC keeps it out
  // of programs that the game starts, which could otherwise hold the lock after the game ends.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return Log::Error("The data folder {} cannot be made; progress will not be saved", folder.string());
  // Only a lock held elsewhere stops the game; if locking fails for another reason, it goes on
  // without one.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError("Another game is already running on the data folder " + folder.string());
  }
}

std::string LoadDeviceId(const std::filesystem::path& file) {
  // 32 hexadecimal digits, and nothing else.
  if (const auto stored = Files::ReadKept(file, 32); stored && stored->size() == 32) return *stored;
  // A GUID's 36 characters lose their four dashes, which leaves the 32 that the check above
  // expects next time.
  std::string made = Strings::Replace(Random::Services().Guid(), "-", "");
  Files::WriteLater(file, made);
  return made;
}

// Later layers win: the shipped file, then the given file, then the single values. The server is
// checked last, so an empty one forces offline whatever the layers said.
void LoadSettings(const Runtime::Config& config) {
  Settings::Load(Application::AssetPath() / "settings.json");
  if (!config.settingsFile.empty()) Settings::Load(config.settingsFile);
  for (const auto& [path, value] : config.settings) Settings::Set(path, value);
  if (Settings::Text("server").empty()) Settings::Set("offline", "true");
}

void Notify(auto notice) {
  // The listeners are gathered before the first notice goes out, because a notice may add or
  // destroy objects and so upset the walk. Each reference is tested again just before its call.
  std::vector<Ref<Behaviour>> listeners;
  for (const SceneObject* object : Scenes::AllObjects()) {
    for (const auto& behaviour : object->Behaviours()) listeners.emplace_back(behaviour.get());
  }
  for (const auto listener : listeners) {
    if (listener) Errors::Guard([&] { notice(*listener); });
  }
}

}  // namespace

void Runtime::Start(const Config& config) {
  Open(config);
  Load(config);
}

void Runtime::Open(const Config& config) {
  RunState& state = RunState::Get();
  // Made absolute, so a later change of the working directory does not move the data.
  state.dataPath = std::filesystem::absolute(config.dataDir);
  state.simulated = config.simulatedStart.has_value();
  LoadSettings(config);
  ClaimDataFolder(state.dataPath);
}

void Runtime::Load(const Config& config) {
  RunState& state = RunState::Get();
  std::random_device entropy;
  // Without a given seed, two 32-bit draws make one of 64 bits. The first is widened before the
  // shift, which would be undefined on 32 bits.
  Random::Seed(config.seed.value_or(std::uint64_t{entropy()} << 32 | entropy()));
  if (state.simulated) {
    Clock::Set(*config.simulatedStart);
    Clock::FixTimeZone(TimeSpan::FromHours(Settings::Number("simulation.utcOffsetHours", 0, {-14, 14})));
  }
  // A simulated run neither reads nor writes the device file, so its identity is the same on each
  // machine.
  state.deviceId = state.simulated ? "0123456789abcdef0123456789abcdef" : LoadDeviceId(state.dataPath / "device-id");
  Prefs::Open(state.dataPath);

  RegisterBehaviours<Animator, BoxCollider, Button, Camera, Canvas, CanvasGroup, Dropdown, EventTrigger, Image,
                     InputField, LayoutGroup, LineRenderer, ParticleSystem, Pool, SceneContext, ScrollRect, Slider,
                     SpriteRenderer, Text, Toggle, ToggleGroup, TweenProperty>();
  LayoutLibrary::Get().LoadFolder(Application::AssetPath() / "layouts");
  EventSystem::Main();
  Camera::Main();
}

void Runtime::AdvanceTime(float seconds) {
  ++Time::frame_;
  // The cap keeps a long stall from becoming one huge step, and it holds for unscaled time too.
  // With a scale of 0.5, an uncapped frame of 0.02 seconds moves now_ by 0.01.
  Time::unscaledDelta_ = std::min(seconds, Time::kMaxDelta);
  Time::delta_ = Time::unscaledDelta_ * Time::scale_;
  Time::unscaledNow_ += Time::unscaledDelta_;
  Time::now_ += Time::delta_;
}

void Runtime::RunFixedSteps() {
  // Fixed updates that read the delta must see the fixed step, so the frame's own delta is set
  // aside and put back after the loop.
  const float frameDelta = std::exchange(Time::delta_, Time::kFixedStep);
  // With 2.5 steps of time waiting, two run and the half is carried to the next frame. At a time
  // scale of zero none become due.
  for (double& fixedTime = RunState::Get().fixedTime; fixedTime + Time::kFixedStep <= Time::now_;) {
    fixedTime += Time::kFixedStep;
    Lifecycle::RunFixedUpdates();
    Scheduler::Step(Scheduler::Phase::FixedStep);
  }
  Time::delta_ = frameDelta;
}

void Runtime::Step(float seconds, const std::function<void()>& draw) {
  AdvanceTime(seconds);
  Input::BeginFrame();
  EventSystem::Main()->Process();
  Scheduler::DeliverAnswers();
  Http::Pump(RunState::Get().simulated);
  Opener::Pump();
  Audio::Step(Time::UnscaledDelta());
  Lifecycle::RunStarts();
  RunFixedSteps();
  Lifecycle::RunUpdates();
  Scheduler::Step(Scheduler::Phase::Update);
  TweenState::StepAll();
  Lifecycle::RunLateUpdates();
  // Run a second time for what the updates have just created, so that it has started before it is
  // laid out and drawn.
  Lifecycle::RunStarts();
  Lifecycle::RunLayout();
  if (draw) draw();
  Scheduler::Step(Scheduler::Phase::EndOfFrame);
  Scheduler::Sweep();
  // Destroyed objects keep their memory until here, after drawing and the end-of-frame work.
  Lifecycle::FreeDestroyed();
  Prefs::SaveIfChanged();
}

void Runtime::SetPaused(bool paused) {
  // The window can report the same state several times over; only a change goes further.
  if (std::exchange(RunState::Get().paused, paused) == paused) return;
  Notify([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
  Mixer::PauseAll(paused);
  // Comes after the notices, so that what the listeners store on a pause is saved too.
  if (paused) Prefs::Commit();
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(RunState::Get().focused, focused) == focused) return;
  Notify([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Runtime::Shutdown() {
  RunState::Get().quitting = true;
  Notify([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
  Container::Project().Dispose();
  // Saving comes last, to take in what the quit notices and the disposal have changed.
  Prefs::Commit();
}

}  // namespace engine
