/*
 * Throws particles in timed rounds and draws each one from its age alone. Restart begins a round,
 * Update advances the system's own clock and hands Emit the number of particles due, and Draw asks
 * QuadOf where each living particle is now. Births, deaths and round starts are all times on that
 * clock, age_, so it may go back to zero only when the particles are cleared with it. The system
 * counts as playing while it emits or while the clock has not reached the latest death.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

// A range of equal ends takes no number from the random sequence.
float DrawFrom(Vec2 range) { return range.x == range.y ? range.x : Random::Visuals().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Configure(const Properties& properties) {
  Renderer::Configure(properties);
  using Flag = std::pair<const char*, bool&>;
  using Number = std::pair<const char*, float&>;
  using Range = std::pair<const char*, Vec2&>;
  // The pairs hold references, so reading into the copied pair still writes the field itself.
  for (auto [key, value] : {Flag{"playOnAwake", playOnAwake},
                            {"loop", loop},
                            {"worldSpace", worldSpace},
                            {"alignToPath", alignToPath},
                            {"unscaled", unscaled}}) {
    properties.Read(key, value);
  }
  for (auto [key, value] : {Number{"delay", delay},
                            {"duration", duration},
                            {"rate", rate},
                            {"radius", radius},
                            {"endScale", endScale},
                            {"gravity", gravity},
                            {"drag", drag},
                            {"timeScale", timeScale}}) {
    properties.Read(key, value);
  }
  for (auto [key, value] : {Range{"lifetime", lifetime},
                            {"speed", speed},
                            {"angle", angle},
                            {"startScale", startScale},
                            {"startRotation", startRotation},
                            {"spin", spin},
                            {"fade", fade}}) {
    properties.Read(key, value);
  }
  properties.Read("burst", burst);
  properties.Read("sprite", sprites);
  properties.Read("sprites", sprites);
  properties.Read("colors", colors);
  if (sprites.empty() || std::ranges::count(sprites, nullptr) > 0) properties.Fail("particles need a sprite");
}

void ParticleSystem::Restart() {
  // With particles still in flight the clock runs on, as their births are measured on it; the new
  // round then starts from the present age.
  if (!IsPlaying()) age_ = lastDeath_ = 0;
  if (age_ == 0) particles_.clear();
  emitting_ = burstDue_ = true;
  roundStart_ = age_ + delay;
  owed_ = 0;
}

void ParticleSystem::Play() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) {
    // A loop that is already emitting goes on undisturbed; anything else starts a new round.
    if (!system->emitting_ || !system->loop) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) {
    system->particles_.clear();
    // Without this the system would count as playing until the cleared particles would have died.
    system->lastDeath_ = system->age_;
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = false;
  age_ = lastDeath_ = 0;
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float seconds = timeScale * (unscaled ? Time::UnscaledDelta() : Time::Delta());
  if (emitting_ && age_ >= roundStart_) {
    // Fractions of a particle carry over: at 50 a second and frames of 0.016 seconds, 0.8 is owed
    // and none thrown, then 1.6 is owed, one thrown and 0.6 kept.
    owed_ += rate * seconds;
    const int steady = static_cast<int>(owed_);
    owed_ -= static_cast<float>(steady);
    Emit(steady + (std::exchange(burstDue_, false) ? burst : 0));
  }
  age_ += seconds;
  // A round cannot end before its burst is thrown, even if one long frame passes both its start
  // and its end. The next round starts from the planned end, not from the present age, so late
  // frames do not shift the rhythm, and the delay is not repeated.
  if (emitting_ && !burstDue_ && age_ >= roundStart_ + duration) {
    emitting_ = burstDue_ = loop;
    roundStart_ += duration;
  }
}

void ParticleSystem::Emit(int count) {
  if (count == 0 || sprites.empty()) return;
  // The dead are removed only here, when new ones come, so Draw has to skip those still in the
  // list.
  std::erase_if(particles_, [this](const Particle& particle) { return age_ >= particle.birth + particle.lifetime; });
  Random& random = Random::Visuals();
  const Rect area = object()->LocalRect();
  for (int index = 0; index < count; ++index) {
    const Vec2 within = radius > 0 ? random.InsideUnitCircle() * radius
                                   : area.Min() + area.Size() * Vec2{random.Value(), random.Value()};
    Particle particle{age_,
                      DrawFrom(lifetime),
                      within,
                      Direction(DrawFrom(angle)),
                      DrawFrom(startScale),
                      DrawFrom(startRotation),
                      DrawFrom(spin),
                      random.Pick(sprites),
                      colors.empty() ? Color() : random.Pick(colors)};
    particle.velocity *= DrawFrom(speed);
    if (worldSpace) {
      // A velocity is a direction, so the object's position is taken off again and only its turn
      // and scale remain.
      particle.velocity = object()->TransformPoint(particle.velocity) - object()->Position();
      particle.origin = object()->TransformPoint(within);
      particle.scale *= std::abs(object()->WorldScale().x);
    }
    lastDeath_ = std::max(lastDeath_, age_ + particle.lifetime);
    particles_.push_back(particle);
  }
}

Quad ParticleSystem::QuadOf(const Particle& particle) const {
  const float time = age_ - particle.birth, life = time / particle.lifetime;
  // Drag makes the speed decay exponentially, and travel is its sum over time: with drag 2, half a
  // second carries a particle as far as 0.32 seconds at full speed. Without drag the division
  // would be by zero, so time itself is used. Gravity is not slowed by drag.
  const float speedLeft = std::exp(-drag * time), travel = drag > 0 ? (1 - speedLeft) / drag : time;
  const Vec2 position = particle.origin + particle.velocity * travel - Vec2(0, gravity * time * time / 2);
  const float heading = alignToPath ? AngleOf(particle.velocity * speedLeft - Vec2(0, gravity * time)) : 0;
  // The lower of the two fades counts: with a fade-out share of 0.4, a particle at 0.9 of its life
  // has 0.1 / 0.4 = 0.25 of its alpha.
  const float alpha = std::min({1.0f, fade.x > 0 ? life / fade.x : 1, fade.y > 0 ? (1 - life) / fade.y : 1});
  const Vec2 reach = particle.sprite->Size() * (particle.scale * Lerp(1, endScale, life) / 2);
  const Vec2 across = Direction(particle.rotation + particle.spin * time + heading), up(-across.y, across.x);

  Quad quad = Quad::Of(Rect::Between(-reach, reach), particle.sprite->Region(particle.scale),
                       particle.color.WithAlpha(particle.color.a * alpha));
  for (Vertex& corner : quad.corners) corner.position = position + across * corner.position.x + up * corner.position.y;
  return quad;
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : particles_) {
    // Also keeps a lifetime of zero from reaching QuadOf, which divides by it.
    if (age_ >= particle.birth + particle.lifetime) continue;
    if (worldSpace) {
      list.AddInWorld(QuadOf(particle), GetColor());
    } else {
      list.Add(QuadOf(particle), GetColor());
    }
  }
}

}  // namespace engine
