#pragma once

#include <cstdint>

namespace engine {

// Game time, in seconds. The plain forms follow the time scale; the unscaled ones do not.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxDelta = 1.0f / 3;

  static float Delta() { return delta_; }
  static float UnscaledDelta() { return unscaledDelta_; }
  static double Now() { return now_; }
  static double UnscaledNow() { return unscaledNow_; }
  static std::int64_t Frame() { return frame_; }

  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale; }

 private:
  friend class Runtime;
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double now_ = 0, unscaledNow_ = 0;
  static inline std::int64_t frame_ = 0;
};

}  // namespace engine
