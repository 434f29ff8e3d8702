#pragma once

// Small behaviours for trying single things by hand. The scene "Checks" holds them all.

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

// The keys 1 to 5 play the chips' animations on the animators below it.
class TestAnimator : public Behaviour {
 public:
  std::vector<Ref<Animator>> testAnimators;

  void Awake() override { testAnimators = object()->GetAllInChildren<Animator>(true); }
  void Update() override;
};

// The keys 1 and 2 give its text "TestLabel" one of two fonts.
class TestPerformance : public Behaviour {
 public:
  std::array<Font, 2> test{Font::Korean, Font::Japanese};
  std::string testJson;

  void Awake() override { testLabel = Require<Text>("TestLabel"); }
  void Update() override;

 private:
  Ref<Text> testLabel;
};

class CheckMissingAudio : public Behaviour {
 public:
  void Start() override;
};

class CheckPoolData : public Behaviour {
 public:
  void Start() override;
};

class SampleQVGoogleFamiliesPolicy : public Behaviour {
 public:
  void Awake() override { OnClick("AgeAskAccept", OnPressAgeAskAccpet); }
  static void OnPressAgeAskAccpet() { Log::Info("OnPressAgeAskAccpet"); }
};

// Places kept for experiments; they do nothing.
class SaveLocalTable : public Behaviour {};
class AVVideoTest : public Behaviour {};
class CroppedSprite : public Behaviour {};
class AVITutorialMain : public SingletonBehaviour<AVITutorialMain> {};
class BranchTest {};

// Makes the behaviours of this folder known to the layouts.
void RegisterDeveloperSceneBehaviours();

}  // namespace Fizzgrove
