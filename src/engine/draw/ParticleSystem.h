#pragma once

#include <vector>

#include "engine/core/Hash.h"
#include "engine/draw/Renderer.h"

namespace engine {

// <particles>: small pictures thrown from its object. Every field is an attribute of the same name. A Vec2 called a
// range is "min max", drawn anew for each particle.
class ParticleSystem : public Renderer {
 public:
  std::vector<const Sprite*> sprites;  // One is picked for each particle; `sprite` is the same attribute.
  std::vector<Color> colors;           // Likewise. The renderer's own colour tints them all.
  bool playOnAwake = true;             // Plays each time it is enabled.
  bool loop = false;
  bool worldSpace = false;  // Particles stay behind when the object moves.
  bool alignToPath = false;
  float delay = 0;
  float duration = 1;     // Of one round of emission.
  int burst = 0;          // At the start of each round.
  float rate = 0;         // A second.
  float radius = 0;       // They start within this circle, or within the object's rectangle.
  Vec2 lifetime{0.6f};    // Range, seconds.
  Vec2 speed{0};          // Range.
  Vec2 angle{0, 360};     // Range of directions.
  Vec2 startScale{1};     // Range.
  float endScale = 1;     // Times the start scale.
  Vec2 startRotation{0};  // Range.
  Vec2 spin{0};           // Range, degrees a second.
  float gravity = 0;      // Downwards.
  float drag = 0;         // How quickly they lose their starting speed.
  Vec2 fade{0, 0.4f};     // The shares of the lifetime spent fading in and fading out.
  float timeScale = 1;
  bool unscaled = false;

  // These three act on the systems of the descendants too.
  void Play();
  void Stop();  // Those in flight live on.
  void Clear();
  bool IsPlaying() const { return emitting_ || age_ < lastDeath_; }
  // From the start of a round until its last particle is gone.
  float TotalSeconds() const { return delay + duration + lifetime.y; }

  void Configure(const Properties& properties) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawList& list) override;
  // A round that does not loop, such as a burst, is news: while it plays, each frame counts as a new look, so that it
  // plays out under a veil that holds still what lies below (DrawList::HoldBelow). One that loops only sparkles, and
  // holds still there with the rest.
  std::size_t Look() const override { return loop || !IsPlaying() ? 0 : HashBits(age_) + std::size_t{1}; }

 private:
  // A particle's path follows from its birth, so frames that are not drawn cost nothing.
  struct Particle {
    float birth, lifetime;
    Vec2 origin, velocity;
    float scale, rotation, spin;
    const Sprite* sprite;
    Color color;
  };

  void Restart();
  void Emit(int count);
  Quad QuadOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float age_ = 0, lastDeath_ = 0, roundStart_ = 0, owed_ = 0;
  bool burstDue_ = false;
};

}  // namespace engine
