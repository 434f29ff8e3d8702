#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A flickering line between two objects. It fades out when either of them goes.
class Lightning : public Behaviour {
 public:
  Ref<SceneObject> start;
  Ref<SceneObject> end;
  int bend = 2;  // Points between the ends.
  Color color;
  float frequency = 20;  // New shapes a second.

  static Ref<Lightning> CreateLightning(int bend, Ref<SceneObject> start, Ref<SceneObject> end, Color color);
  void Remove();

  void Start() override;
  void Update() override;

 private:
  // Takes the positions of the ends; false once either has gone.
  bool Follow();
  void Draw();
  Routine FadeOut();

  Vec2 a{0}, b{0};
  std::vector<Vec2> bendPoint;
  double lastTime = -100;
  bool destroing = false;
  Ref<LineRenderer> line;
};

}  // namespace Fizzgrove
