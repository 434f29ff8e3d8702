#include "tools/scenes/TestBehaviours.h"

#include "frame/SoundSFX.h"
#include "tools/scenes/AnalyticsHarness.h"
#include "tools/scenes/SampleCode.h"
#include "tools/scenes/SceneLevelTestTool.h"

namespace Fizzgrove {

void TestAnimator::Update() {
  for (const auto animator : testAnimators) {
    if (!animator) continue;
    if (Input::Released(Key::Num1)) {
      animator->SetTrigger("setClick");
    } else if (Input::Released(Key::Num2)) {
      animator->SetBool("isHint", true);
    } else if (Input::Released(Key::Num3)) {
      animator->SetTrigger("setBounce");
    } else if (Input::Released(Key::Num4)) {
      animator->SetBool("isHint", false);
    } else if (Input::Released(Key::Num5)) {
      animator->Play("Idle");
    }
  }
}

void TestPerformance::Update() {
  if (Input::Released(Key::Num1)) testLabel->style.font = test[0];
  if (Input::Released(Key::Num2)) testLabel->style.font = test[1];
}

void CheckMissingAudio::Start() { SoundSFX::CheckMissingAudioFile(); }

void CheckPoolData::Start() {
  Log::Info("Start Check");
  Log::Info("End Check");
}

void RegisterDeveloperSceneBehaviours() {
  RegisterBehaviours<SceneLevelTestToolStart, SceneLevelTestTool, Kestrel::CrossPromotion::Sample::SampleCode,
                     AnalyticsTestPersistentManagerComponent, KestrelAnalyticsTest, TestAnimator, TestPerformance,
                     CheckMissingAudio, CheckPoolData, SampleQVGoogleFamiliesPolicy, SaveLocalTable, AVVideoTest,
                     CroppedSprite, AVITutorialMain>();
}

}  // namespace Fizzgrove
