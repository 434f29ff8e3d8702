#pragma once

#include <string>

namespace Fizzgrove {

// A time-limited record that the player record loads at start and ticks ten times a second.
class AbstractTimeData {
 public:
  virtual ~AbstractTimeData() = default;

  virtual void Init() = 0;
  virtual void Tick() = 0;
  virtual void FirstOpen() = 0;
  virtual void Clear() = 0;
  virtual bool IsFirstOpen() = 0;

  std::string OpenTime;
  double RemainTime = 0;  // seconds
};

}  // namespace Fizzgrove
