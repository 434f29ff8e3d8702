/*
 * Closes each trophy notice with its OK button, records the introduction as finished when the
 * opening notice closes, and words the master notice by how often the player has completed the
 * trophies.
 */
#include "events/trophies/TrophyNoticePopups.h"

#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"

namespace Fizzgrove {
namespace {

constexpr float kMasterEffectSeconds = 2.2f;

}  // namespace

void TrophyNoticePopup::Awake() {
  Popup::Awake();
  OnClick("OK", {this, &TrophyNoticePopup::OnPressButton});
}

void PopUpTrophyOpening::OnEventClose() {
  _trophyManager->SetOpeningFinisehd();
  TrophyNoticePopup::OnEventClose();
}

void PopUpTrophyMaster::Start() {
  TrophyNoticePopup::Start();
  SoundSFX::Play(SFXIndex::SweetFestivalStart);
  // ClearTrophyLevel has already counted the present completion, so the first one reads as 1.
  const bool isFirstTime = _trophyManager->TrophyMasterNum() <= 1;
  Require<Text>("Message")->SetText(
      Localized(isFirstTime ? "popup_trophymaster_label_firstdesc" : "popup_trophymaster_label_nthdesc"));
  Destroy(Instantiate("TrophyMasterEffect", object()), kMasterEffectSeconds);
}

}  // namespace Fizzgrove
