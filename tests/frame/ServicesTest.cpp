/*
 * Checks the plumbing under the game: the event bus, singletons, the routine runner, the service
 * locator and named timelines. Listeners and services write letters into one shared string, so its
 * final value shows who was called, how often and in what order. The other tests look at object
 * lifetimes and log lines.
 */
#include "frame/CoroutineManager.h"
#include "frame/GameEventManager.h"
#include "frame/LightSceneContext.h"
#include "frame/SingletonBehaviour.h"
#include "frame/services/Manager.h"
#include "frame/services/TimelineManager.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

// Shared by the tests here, so each one that reads it has to clear it first.
std::string heard;

struct Listener : Object {
  explicit Listener(char letter) : letter(letter) {}
  void OnClear(const LevelClearEvent&) {
    heard += letter;
    then();
  }

  char letter;
  // Runs after the letter is written, which lets a test change the bus from inside a handler.
  Action<> then;
};

TEST(EventBus, CallsEachHandlerOnceInOrderOnTheListAsItStood) {
  GameEventManager bus;
  Listener a('a'), b('b');
  for (Listener* listener : {&a, &b, &a}) bus.RegisterEvent(listener, &Listener::OnClear);
  // While the first clear event is being handled, b removes both listeners. Listener a is still
  // called because that round uses the list as it stood, and the second clear finds nobody.
  // Registering a twice does not make it heard twice, and the fail event reaches neither.
  b.then = {kLasting, [&] {
              for (Listener* listener : {&a, &b}) bus.UnregisterEvent(listener, &Listener::OnClear);
            }};
  heard.clear();
  bus.Fire(LevelFailEvent{1});
  bus.Fire(LevelClearEvent{1});
  bus.Fire(LevelClearEvent{2});
  EXPECT_EQ(heard, "ba");
}

using ServicesTest = EngineTest;

struct Lonely : SingletonBehaviour<Lonely> {
  void OnInitialized() override { ++initialized; }
  int initialized = 0;
};

TEST_F(ServicesTest, ASingletonIsMadeOnceAndAgainAfterItsEnd) {
  const Ref<Lonely> first = &Lonely::Instance();
  EXPECT_EQ(first, &Lonely::Instance());
  // With no scene context there is nothing to inject from, so the singleton exists but has not
  // been initialized.
  EXPECT_EQ(first->initialized, 0);
  EXPECT_TRUE(Logged("LightSceneContext not found"));
  Destroy(first->object());
  EXPECT_TRUE(Lonely::Instance().IsAlive());
}

TEST_F(ServicesTest, InjectionWaitsForTheScenesContext) {
  const auto context = SceneObject::Create();
  // Switched off before the context is added, so that the context cannot start until the test
  // allows it.
  context->SetActive(false);
  context->Add<LightSceneContext>();
  EXPECT_EQ(Lonely::Instance().initialized, 0);
  context->SetActive(true);
  // The singleton was made earlier and is initialized only now, once.
  EXPECT_EQ(Lonely::Instance().initialized, 1);
}

TEST_F(ServicesTest, ASecondRoutineRunnerRemovesItself) {
  CoroutineManager::Instance();
  const auto twin = SceneObject::Create("Twin");
  twin->Add<CoroutineManager>();
  // The second runner takes its whole object with it, and at once.
  EXPECT_FALSE(twin);
  EXPECT_TRUE(Logged("Duplicate Coroutine Manager. Twin"));
}

template <char kLetter>
struct Service : IPreInitializable, ITick, IDisposable {
  // A plus marks the start, a bare letter a tick and a minus the end.
  void PreInitialize() override { heard += {'+', kLetter}; }
  void Tick() override { heard += kLetter; }
  void Dispose() override { heard += {'-', kLetter}; }
};

struct Declarations : Manager::ManagerSystemComponent {
  void DeclareManagers() override {
    Register<Service<'a'>, ITick>();
    // Lazy and never asked for, so no x may appear in the result.
    Register<Service<'x'>, ITick>()->SetLazy(true);
    Register<Service<'b'>>()->SetLazy(true);
    RegisterInstance(std::make_shared<Service<'c'>>());
  }
};

TEST_F(ServicesTest, TheLocatorRelaysTheLifecycleToTheServicesThatExist) {
  heard.clear();
  const auto home = SceneObject::Create();
  home->Add<Declarations>();
  game.Step();
  Manager& locator = *Manager::Instance;
  EXPECT_FALSE(locator.Has<Service<'b'>>());
  // The first request creates the lazy service, and the second must return the same one.
  EXPECT_EQ(locator.Get<Service<'b'>>(), locator.Get<Service<'b'>>());
  game.Step();
  Destroy(home);
  // In the first step a and c start and then tick. Service b is made after that, so it has no
  // start mark, but it joins the second round in the order of declaration. It is ticked although
  // it was not registered as ITick. At the end the three that exist are disposed of in the same
  // order.
  EXPECT_EQ(heard,
            "+a+c"
            "ac"
            "abc"
            "-a-b-c");
  EXPECT_EQ(locator.Get<ITick>(), nullptr);
}

TEST_F(ServicesTest, ATimelineKeepsItsFirstEndAndIsFoundByAllItsTags) {
  TimelineManager timelines;
  game.Step();
  timelines.StartTimeline("load", {"boot", "disk"});
  for (int end = 0; end < 2; ++end) {
    game.Wait(1);
    timelines.EndTimeline("load");
  }
  // The timeline is ended after one second and again after two; the first end counts, so it stays
  // near 1000 milliseconds.
  EXPECT_NEAR(timelines.GetElapsedTime("load"), 1000, 20);
  // Every tag asked for must match: this timeline has boot but not net, so it is not found. The
  // single tag disk is enough below.
  timelines.PrintTimelineByTags({"boot", "net"});
  EXPECT_EQ(LogLines().back(), "Couldn't get proper timelines with the tags.");
  timelines.PrintTimelineByTags({"disk"});
  EXPECT_THAT(LogLines().back(), testing::StartsWith("[load]\nElapsedTime: "));
}

}  // namespace

}  // namespace Fizzgrove
