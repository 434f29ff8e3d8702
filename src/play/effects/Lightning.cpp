/*
 * Keeps a jagged line stretched between two objects for as long as both are active.
 * CreateLightning fills in the fields before Start reads them; then Update follows the ends and
 * redraws each frame, or begins the fade.
 */
#include "play/effects/Lightning.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"

namespace Fizzgrove {

Ref<Lightning> Lightning::CreateLightning(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color color) {
  const auto lightning = ContentAssistant::main->GetItem("Lightning", BoardManager::main->slotGroup)->Get<Lightning>();
  lightning->bend = bend;
  lightning->start = start;
  lightning->end = end;
  lightning->color = color;
  // Fetches the end positions now, so that the first Draw does not start from zero.
  lightning->Follow();
  return lightning;
}

void Lightning::Start() {
  line = Get<LineRenderer>();
  line->SetColor(color);
  bendPoint.assign(std::max(bend, 0), Vec2(0));
  Draw();
}

void Lightning::Update() {
  if (Follow()) {
    Draw();
  } else {
    Remove();
  }
}

bool Lightning::Follow() {
  if (!start || !end || !start->ActiveInHierarchy() || !end->ActiveInHierarchy()) return false;
  // Once the fade has begun the line keeps its last ends, even if the objects move on.
  if (!destroing) {
    a = start->Position();
    b = end->Position();
  }
  return true;
}

void Lightning::Draw() {
  if (Time::Now() - lastTime > 1 / frequency) {
    lastTime = Time::Now();
    // Ends 300 apart let each bend stray by up to 30 on either axis.
    const float reach = Distance(a, b) * 0.1f;
    for (Vec2& offset : bendPoint) {
      offset = {Random::Visuals().Range(-reach, reach), Random::Visuals().Range(-reach, reach)};
    }
  }
  line->points = {a};
  for (const Vec2& offset : bendPoint) {
    // The start point is already counted, so two bends sit at 1/3 and 2/3 of the way.
    const float share = static_cast<float>(line->points.size()) / static_cast<float>(bendPoint.size() + 1);
    line->points.push_back(Lerp(a, b, share) + offset);
  }
  line->points.push_back(b);
}

void Lightning::Remove() {
  // Update calls this every frame after an end is lost, but only the first call starts the fade.
  if (!std::exchange(destroing, true)) StartRoutine(FadeOut());
}

Routine Lightning::FadeOut() {
  const Ref<Animator> animator = Get<Animator>();
  co_await WaitWhile([animator] { return animator->IsPlaying(); });
  animator->Play("LightningFadeOut");
  co_await WaitWhile([animator] { return animator->IsPlaying(); });
  Destroy(object());
}

}  // namespace Fizzgrove
