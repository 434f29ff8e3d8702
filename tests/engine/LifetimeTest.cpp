// Objects, callbacks, routines, tweens and pools: the rules that the game's logic leans on.

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Tests drive a small game frame by frame and compare what its objects recorded with the exact
// order expected. Probes append a line to this shared list from their hooks and routines, and the
// tests read it after stepping or waiting. Started gives a test a probe whose start-up lines are
// already dropped, while TakeTrace reads the list and empties it between stages. The later tests
// check tweens and clips by the values they leave on objects.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

class Probe : public Behaviour {
 public:
  void Note(std::string_view what) const { trace.push_back(fmt::format("{} {}", object()->name, what)); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  // The setting is joined without a space, so a test supplies its own: " configured" gives "Child
  // start configured".
  void Start() override { Note("start" + setting); }
  void OnDisable() override { Note("disable"); }
  // The wish runs inside the hook, after the line is recorded, so a test can act while the object
  // is being destroyed. Left empty, it does nothing.
  void OnDestroy() override {
    Note("destroy");
    lastWish();
  }
  void OnSpawned() override { Note("spawned"); }
  void OnDespawned() override { Note("despawned"); }
  void Ping() { Note("ping"); }

  // The deed runs between two waits. Whatever it does to its own object or routine, "finished its
  // step" shows that the current step ran to its end, and "went on" would show that the routine
  // survived to a later frame.
  Routine Do(Action<> deed) {
    co_await NextFrame();
    deed();
    Note("finished its step");
    co_await NextFrame();
    Note("went on");
  }

  Routine Sleep(float seconds) {
    // The guard owns nothing: its deleter only records that the routine's locals were released.
    // "let go" after "woke" means a normal end; "let go" alone means that the routine was cut
    // short.
    const std::shared_ptr<Probe> guard(this, [](Probe* probe) { probe->Note("let go"); });
    co_await WaitSeconds(seconds);
    Note("woke");
  }

  // The inner routine belongs to the other probe, so destroying that one ends the wait while the
  // caller lives on.
  Routine Await(Ref<Probe> other, float seconds) {
    co_await other->Sleep(seconds);
    Note("resumed");
  }

  Routine ThroughThePhases() {
    co_await WaitEndOfFrame();
    Note("at the end of a frame");
    co_await WaitFixedStep();
    Note("at a fixed step");
    co_await NextFrame();
    Note("in an update");
  }

  Routine AwaitPhases(Ref<Probe> other) {
    co_await other->ThroughThePhases();
    Note("resumed");
  }

  std::string setting;
  Action<> lastWish;
};

// Placed last in the test scene, so that waking before Parent can come only from this override and
// not from document order.
class FirstProbe : public Probe {
  bool WakesFirst() const override { return true; }
};

class Lifetime : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterBehaviours<Probe, FirstProbe>();
    // A and B double as element names inside the scene, where Child and Hidden are copies of B.
    // The pool is pre-warmed with two of A and none of B.
    Layouts::Define(R"(<layouts>
      <object name="A" behaviour="Probe"/>
      <object name="B" behaviour="Probe"/>
      <object name="TestPool" behaviour="Pool"><data template="A" count="2"/></object>
      <scene name="TestScene">
        <object name="Parent" behaviour="Probe"><B name="Child"/><B name="Hidden" active="false"/></object>
        <object name="Context" behaviour="FirstProbe"/>
      </scene>
    </layouts>)");
  }

  Ref<Probe> Started(std::string_view name) {
    const auto probe = Instantiate<Probe>(name);
    game.Step();
    // Drops the awake, enable and start lines, and also anything recorded before by other probes.
    trace.clear();
    return probe;
  }
};

TEST_F(Lifetime, ASceneWakesContextFirstThenInDocumentOrderAndStartsLater) {
  Scenes::Load("TestScene");
  // Hidden is inactive, so it adds no line here, nor when its parent is destroyed below.
  EXPECT_THAT(TakeTrace(), ElementsAre("Context awake", "Context enable", "Parent awake", "Parent enable",
                                       "Child awake", "Child enable"));
  // Start waits for the next step, so a value set right after loading still reaches it.
  Scenes::FindObject("Child")->Get<Probe>()->setting = " configured";
  game.Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("Context start", "Parent start", "Child start configured"));

  const Ref<SceneObject> child = Scenes::FindObject("Child");
  Destroy(child->Parent());
  EXPECT_THAT(TakeTrace(), ElementsAre("Parent disable", "Child disable", "Parent destroy", "Child destroy"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Position(), std::logic_error);
}

TEST_F(Lifetime, CallbacksCompareByOwnerAndMethodAndAreSkippedOnceTheOwnerIsGone) {
  const auto a = Started("A"), b = Started("B");
  Event<> event;
  event.Add({a, &Probe::Ping});
  event.Add({b, &Probe::Ping});
  event.Add({kLasting, [] { trace.emplace_back("lasting"); }});
  // The callback is built anew here, so removal works by equal owner and method, not by identity.
  event.Remove({a, &Probe::Ping});
  event();
  EXPECT_THAT(TakeTrace(), ElementsAre("B ping", "lasting"));

  AnswerLater({b, &Probe::Ping});
  Destroy(b->object());
  trace.clear();
  event();
  game.Step();
  EXPECT_THAT(trace, ElementsAre("lasting"));
  EXPECT_TRUE(Logged("Nobody is left"));
}

TEST_F(Lifetime, ARoutineThatDestroysItsObjectFinishesItsStepAndNoMore) {
  const auto probe = Started("A");
  // Destroy takes effect at once, within the deed, so its two lines come before "finished its
  // step". The second wait is never resumed, though three frames pass.
  probe->StartRoutine(probe->Do({probe, [probe] { Destroy(probe->object()); }}));
  game.Step(3);
  EXPECT_THAT(trace, ElementsAre("A disable", "A destroy", "A finished its step"));
}

TEST_F(Lifetime, DespawningEndsOwnRoutinesForGoodButNotLevelRoutines) {
  const auto pool = Instantiate<Pool>("TestPool");
  EXPECT_THAT(trace, IsEmpty()) << "Pre-warming fires no hook";
  const auto first = pool->Spawn("A"), second = pool->Spawn("A");
  const auto probe = first->Get<Probe>();
  game.Step();
  trace.clear();

  LevelRoutines::Run(probe, probe->Sleep(0.5f));
  Tweens::Move(first, {100, 0}, 1);
  // Due at 0.2 s, but the routine below returns the object and takes it out again in an earlier
  // frame. Left running, this timer would take away the reused object.
  pool->Despawn(first, 0.2f);
  probe->StartRoutine(probe->Do({probe, [=] {
                                   pool->Despawn(first);
                                   pool->Despawn(second);
                                   EXPECT_EQ(pool->Spawn("A"), first) << "The oldest is used again first";
                                 }}));
  game.Wait(1);
  // The level routine still wakes at 0.5 s, while the probe's own routine never reaches "went on",
  // even though its object is in use again. Reuse brings enable and spawned, but no second start.
  EXPECT_THAT(trace, ElementsAre("A despawned", "A disable", "A despawned", "A disable", "A enable", "A spawned",
                                 "A finished its step", "A woke", "A let go"));
  EXPECT_TRUE(pool->IsSpawned(first)) << "The timed despawn was cancelled";
  // The move would have reached x = 100 within this second; despawning ended it.
  EXPECT_EQ(first->Position(), Vec2(0));
}

TEST_F(Lifetime, ADestroyHookCanReturnAChildToItsPoolUnharmed) {
  const auto pool = Instantiate<Pool>("TestPool");
  for (const bool byItself : {false, true}) {
    // A parent's destroy hook runs before its child's, so the parent can still rescue the child,
    // while the child's own hook comes too late. The pool owns the wish, which ties the callback
    // to the pool's life.
    const auto parent = Started("A");
    const auto child = pool->Spawn("B", parent->object());
    (byItself ? child->Get<Probe>() : parent)->lastWish = {pool, [=] { pool->Despawn(child); }};
    Destroy(parent->object());
    EXPECT_EQ(static_cast<bool>(child), !byItself);  // In its own hook it is too late.
    EXPECT_TRUE(pool->Spawn("B")->Get<Probe>()->IsActiveAndEnabled());
  }
}

TEST_F(Lifetime, AwaitingAMethodOfADestroyedObjectResumesTheCaller) {
  const auto a = Started("A"), b = Started("B");
  a->StartRoutine(a->Await(b, 5));
  Destroy(b->object());
  game.Step(2);
  EXPECT_THAT(trace, ElementsAre("B disable", "B destroy", "B let go", "A resumed"));
}

TEST_F(Lifetime, EachPhaseResumesItsRoutinesHoweverTheOthersWaitingThereLeftIt) {
  const auto a = Started("A"), b = Started("B");
  const RoutineHandle stopped = b->StartRoutine(b->ThroughThePhases());
  // Stopping twice must do no harm. This routine, the one cut off by Destroy and the one that
  // stops itself each leave a phase differently, and the last one started must still pass through
  // all three.
  stopped.Stop();
  stopped.Stop();
  a->StartRoutine(a->AwaitPhases(b));
  Destroy(b->object());
  // Declared before it is assigned, because the deed refers to the handle that StartRoutine has
  // yet to return.
  RoutineHandle stopsItself;
  stopsItself = a->StartRoutine(a->Do({a, [&stopsItself] { stopsItself.Stop(); }}));
  a->StartRoutine(a->ThroughThePhases());
  game.Step(4);
  EXPECT_THAT(trace, ElementsAre("B disable", "B destroy", "A finished its step", "A resumed",
                                 "A at the end of a frame", "A at a fixed step", "A in an update"));
}

TEST_F(Lifetime, AwaitingAMethodResumesTheCallerHoweverLongAfterItsObjectIsDestroyed) {
  const auto a = Started("A");
  for (const int frames : {1, 2, 30}) {
    const auto b = Started("B");
    a->StartRoutine(a->Await(b, 5));
    game.Step(frames);
    Destroy(b->object());
    game.Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("B disable", "B destroy", "B let go", "A resumed")) << frames;
  }
}

TEST_F(Lifetime, KillingLevelRoutinesLeavesTheOthersAndWaitsFollowTheTimeScale) {
  const auto a = Started("A"), b = Started("B");
  LevelRoutines::Run(a, a->Sleep(0.5f));
  b->StartRoutine(b->Sleep(0.5f));
  // Disabling the behaviour does not end its routine, which still wakes below.
  b->SetEnabled(false);
  LevelRoutines::KillAll();
  Time::SetScale(0.5f);
  // At half speed, 0.5 s of game time takes 1 s, or 60 frames of 1/60 s: after 59 the routine
  // still sleeps, and the next one wakes it.
  game.Step(59);
  EXPECT_THAT(TakeTrace(), ElementsAre("B disable", "A let go"));
  game.Step();
  EXPECT_THAT(trace, ElementsAre("B woke", "B let go"));
}

TEST_F(Lifetime, AnErrorInOneCallbackIsCaughtAndTheFrameGoesOn) {
  const auto a = Started("A"), b = Started("B");
  // Using an empty reference throws inside the routine. B's routine still runs in that frame, and
  // the driver reports the error only from Step.
  a->StartRoutine(a->Do([] { Ref<Probe>()->Ping(); }));
  b->StartRoutine(b->Do({}));
  EXPECT_THROW(game.Step(), DriveError);
  EXPECT_THAT(trace, ElementsAre("B finished its step"));
}

TEST_F(Lifetime, TweensEndExactlyOnTheirValueUnderAScaledAndTurnedParent) {
  const auto parent = SceneObject::Create(), chip = SceneObject::Create("Chip", parent);
  parent->SetLocalScale(1.13f);
  parent->SetLocalRotation(37);
  parent->SetPosition({12.3f, -456.7f});
  const Vec2 goal(271.9f, -307.1f);
  // Relies on the easings being numbered without gaps from 0 to InOutBounce. Each tween lasts 0.31
  // s, so the 0.35 s wait passes its end, and the goal is compared without tolerance.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    chip->SetLocalPosition({0, 0});
    Tweens::Move(chip, goal, 0.31f).SetEase(static_cast<Ease>(ease));
    game.Wait(0.35f);
    EXPECT_EQ(chip->Position(), goal) << ease;
  }
  Tweens::PunchScale(chip, {0.4f, 0.4f}, 0.5f);
  Tweens::Rotate(chip, 810, 0.5f).SetEase(Ease::Linear);
  game.Wait(0.25f);
  // Half of 810 degrees is 405: the turn is neither wrapped at 360 nor shortened.
  EXPECT_NEAR(chip->LocalRotation(), 405, 0.01f);
  EXPECT_NE(chip->LocalScale(), Vec2(1));
  game.Wait(0.25f);
  EXPECT_EQ(chip->LocalScale(), Vec2(1));
  // Leaving the parent keeps the place in the world, not the local one.
  chip->SetParent({});
  EXPECT_EQ(chip->Position(), goal);
}

TEST_F(Lifetime, ASequencePlaysItsPartsInTurnLoopsAndDiesWithItsOwner) {
  const auto probe = Started("A");
  const Ref<SceneObject> object = probe->object();
  // One pass lasts 1 s: x goes to 10 while y rises to 4 and returns, then the ping at 0.5 s, then
  // x moves on by 20.
  const Tween sequence = Tweens::Sequence(object)
                             .Append(Tweens::LocalMoveX(object, 10, 0.5f))
                             .Join(Tweens::LocalMoveY(object, 4, 0.25f).SetLoops(2, LoopType::Yoyo))
                             .AppendCallback({probe, &Probe::Ping})
                             .Append(Tweens::LocalMoveX(object, 20, 0.5f).SetRelative().SetEase(Ease::Linear))
                             .SetLoops(Tween::kForever);
  game.Wait(0.25f);
  EXPECT_NEAR(object->Position().y, 4, 0.01f);
  game.Wait(1.5f);
  // At 1.75 s the second pass is 0.75 s in: x = 10 + 20 * 0.5 = 20, y is back at 0, and the ping
  // has come at 0.5 s and 1.5 s.
  EXPECT_NEAR(Distance(object->Position(), {20, 0}), 0, 0.01f);
  EXPECT_THAT(trace, ElementsAre("A ping", "A ping"));
  Destroy(object);
  game.Step();
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Lifetime, ATrackBlendsEveryNumberOfItsProperty) {
  Layouts::Define(R"(<object name="Tint"><image name="Face" size="10 10"/>
    <clip name="Fade" default="true"><track target="Face" property="Color" keys="0: #ff0000ff; 1: #00ff8000"/>
    <track target="Face" property="Scale" keys="0: 1 2; 1: 3 4"/></clip></object>)");
  const auto face = Instantiate<Animator>("Tint")->Find("Face");
  game.Wait(0.5f);
  const Color color = face->Get<Image>()->GetColor();
  // Halfway between the keys, blue is half of 0x80 / 255, about 0.25, and the other three are near
  // 0.5.
  EXPECT_THAT(
      (std::array{color.r, color.g, color.b, color.a}),
      ElementsAre(FloatNear(0.5f, 0.02f), FloatNear(0.5f, 0.02f), FloatNear(0.25f, 0.01f), FloatNear(0.5f, 0.02f)));
  EXPECT_THAT((std::array{face->LocalScale().x, face->LocalScale().y}),
              ElementsAre(FloatNear(2, 0.04f), FloatNear(3, 0.04f)));
}

TEST_F(Lifetime, ClipsFollowTriggersAndFlagsAndPutBackWhatTheyChanged) {
  Layouts::Define(R"(<object name="Toy"><object name="Body" at="5 0"/>
    <clip name="Hop" trigger="hop"><track target="Body" property="Offset" keys="0: 0; .5: 0 10; 1: 0 3"/><event at=".5" name="Top"/></clip>
    <clip name="Blink" while="hint"><track property="Opacity" keys="0: .5; 1: .5"/></clip></object>)");
  const auto animator = Instantiate<Animator>("Toy");
  animator->onEvent.Add([](std::string_view name) { trace.emplace_back(name); });
  animator->SetBool("hint", true);
  animator->SetTrigger("hop");
  game.Wait(0.5f);
  // The offset is added to the body's own place: (5, 0) + (0, 10).
  EXPECT_NEAR(Distance(animator->Find("Body")->Position(), {5, 10}), 0, 0.01f);
  game.Wait(1);
  EXPECT_THAT(trace, ElementsAre("Top"));
  // The last key holds an offset of 3, yet the finished clip restores (5, 0).
  EXPECT_EQ(animator->Find("Body")->Position(), Vec2(5, 0));
  EXPECT_EQ(animator->object()->Opacity(), 0.5f);
  animator->SetBool("hint", false);
  // Clearing the flag restores the opacity at once, with no frame in between.
  EXPECT_EQ(animator->object()->Opacity(), 1);
}

}  // namespace
}  // namespace Fizzgrove
