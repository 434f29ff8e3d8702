#pragma once

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

struct AnalyticsLocalData {
  int successiveWinCount = 0;

  void Describe(JsonFields& field) { field("successiveWinCount", successiveWinCount); }
};

// Keeps a small analytics record in the preferences.
class AnalyticsLocalDataManager : public SingletonBehaviour<AnalyticsLocalDataManager> {
 public:
  static constexpr const char* PrefsKey = "Analytics";

  // The record is written late in the frame.
  void Save() { dirtyValue = true; }

  void Awake() override;
  void LateUpdate() override;

  AnalyticsLocalData Data;

 private:
  bool dirtyValue = false;
};

}  // namespace Fizzgrove
