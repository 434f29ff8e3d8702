/*
 * Shows the bear on the quest board and plays its walk. A click lets the manager spend the points
 * and move its record first; the coroutine then replays that move field by field from the values
 * read before. While it runs, SetMoving locks the window, and at the board's end the gift window
 * opens and the bear returns to the start. RefreshUI finally brings the display back in line with
 * the manager.
 */
#include "events/quests/board/PanelDailyQuestBoard.h"

#include "events/quests/DailyQuestConstants.h"
#include "events/quests/DailyQuestManager.h"
#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/quests/board/PanelDailyQuestBoardFiled.h"
#include "events/quests/board/PopUpDailyQuestBoardReward.h"
#include "frame/SoundSFX.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr int kFieldsPerRow = 5;
constexpr float kBoardOffsetY = 4.5f;
constexpr float kJumpHeight = 51;
constexpr float kStepSeconds = 0.35f;
constexpr float kPauseSeconds = 0.1f;

// True for 6, 11, 16 and so on. Field 1 is left out, as it follows the start and not a full row.
bool StartsNewRow(int field) { return field > kFieldsPerRow && field % kFieldsPerRow == 1; }

// True for the last two fields of a row: 4 and 5, 9 and 10. The first condition keeps out field 0,
// where (0 + 1) % 5 is also 1.
bool IsNearRowEnd(int field) { return field > 2 && (field + 1) % kFieldsPerRow <= 1; }

}  // namespace

void PanelDailyQuestBoard::Awake() {
  PanelDailyQuest::Awake();
  // The index in this list is the field's number, with 0 as the start, so the board needs one more
  // entry than its highest field.
  _fileds = FindAll<PanelDailyQuestBoardFiled>("Field");
  _objectBear = Require("Bear");
  _texMyPoint = Require<Text>("Points");
  DailyQuestRewardItemUI::Fill(FindAll<DailyQuestRewardItemUI>("Item"), _dailyQuestManager->RewardElements());
  OnClick("Move", {this, &PanelDailyQuestBoard::OnClickMoveBear});
  OnClick("Gift", {this, &PanelDailyQuestBoard::OnClickShowPreviewReward});
  OnClick("Preview", {this, &PanelDailyQuestBoard::OnClickClosePreviewReward});
  OnClick("Help", {this, &PanelDailyQuestBoard::OnClickOpenHelp});
  OnClick("Introduction", {this, &PanelDailyQuestBoard::OnClickClosePreIntroduce});
}

void PanelDailyQuestBoard::RefreshUI() {
  const int points = _dailyQuestManager->QuestPoint();
  _texMyPoint->SetNumber(points);
  // The introduction shows only to a player at the start without points.
  Require("Introduction")->SetActive(_dailyQuestManager->BearField() == 0 && points == 0);
  Require<Button>("Move")->SetInteractable(points > 0);
  UpdateBoard(_dailyQuestManager->BearField());
}

void PanelDailyQuestBoard::UpdateBoard(int field) {
  // A step still running would go on moving the bear away from the position set below.
  Tweens::Kill(_objectBear);
  _objectBear->SetLocalPosition(GetBearPosByField(field));
  // The fields already passed stay lit: at field 3, those from 0 to 3 are on.
  for (int each = 0; each < std::ssize(_fileds); ++each) _fileds[each]->SetOnOff(each <= field);
}

Vec2 PanelDailyQuestBoard::GetBearPosByField(int field) const {
  return _fileds.at(field)->object()->LocalPosition() + Vec2(0, IsNearRowEnd(field) ? 0 : kBoardOffsetY);
}

void PanelDailyQuestBoard::OnClickMoveBear() {
  // Both are read before MoveBearPosition changes them, since the walk has to start from the old
  // values.
  const int points = _dailyQuestManager->QuestPoint(), field = _dailyQuestManager->BearField();
  if (!_isClosable || points <= 0) return;
  PopupManager::Instance().DisableBackCloseEvent();
  StartRoutine(CoMoveBear(points, field, _dailyQuestManager->MoveBearPosition()));
}

void PanelDailyQuestBoard::SetMoving(bool moving) {
  _isClosable = !moving;
  Require("InputBlocker")->SetActive(moving);
  object()->GetInParent<Popup>()->DisableBackKey = moving;
  // The counter would give away the coins at the trail's end.
  UIManager::Instance().SetCoinCurrencyMenuLayer(!moving);
}

// With 3 points at field 5 the bear visits 6, 7 and 8 while the counter falls to 2, 1 and 0. A
// count of 0 skips the loop, and the window is unlocked again after the pause.
Routine PanelDailyQuestBoard::CoMoveBear(int beforePoint, int startPos, int moveCount) {
  SetMoving(true);
  for (int step = 1; step <= moveCount; ++step) {
    const int field = startPos + step;
    StepTo(field);
    if (field == DailyQuestConstants::BoardFieldNum) {
      co_await Arrive();
      break;
    }
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    co_await WaitSeconds(kStepSeconds / 2);
    // Counter and field change halfway through the step, while the bear is still on its way.
    _texMyPoint->SetNumber(beforePoint - step);
    _fileds[field]->SetOnOff(true);
    co_await WaitSeconds(kStepSeconds / 2);
  }
  co_await WaitSeconds(kPauseSeconds);
  RefreshUI();
  SetMoving(false);
}

void PanelDailyQuestBoard::StepTo(int field) {
  const Vec2 target = GetBearPosByField(field);
  // Into a new row, as from 5 to 6, the bear slides straight; elsewhere it hops.
  const Tween step = StartsNewRow(field) ? Tweens::LocalMove(_objectBear, target, kStepSeconds)
                                         : Tweens::LocalJump(_objectBear, target, kJumpHeight, 1, kStepSeconds);
  step.SetEase(Ease::OutCubic);
}

Routine PanelDailyQuestBoard::Arrive() {
  co_await WaitSeconds(kPauseSeconds);
  const auto gift = PopupManager::Instance().Open<PopUpDailyQuestBoardReward>(
      PopupType::PopUpDailyQuestBoardReward, {.enableBackCloseButton = false, .enableOverlapPopup = true});
  if (gift) gift->SetReward(_dailyQuestManager->RewardElements());
  // If no gift window opened, this ends at once and the walk can finish; otherwise it holds until
  // the window is gone.
  co_await WaitWhile([gift] { return gift && gift->object()->ActiveSelf(); });
  UpdateBoard(0);
  SoundSFX::Play(SFXIndex::Shuffle);
}

void PanelDailyQuestBoard::OnClickShowPreviewReward() {
  SoundSFX::Play(SFXIndex::PopupOpenEffectLow);
  Require("Preview")->SetActive(true);
}

void PanelDailyQuestBoard::OnClickOpenHelp() {
  // Help stays shut during the walk, because closing it would bring the coin counter's layer back
  // too early.
  if (!_isClosable) return;
  SoundSFX::Play(SFXIndex::PopupOpenEffectLow);
  PopupManager::Instance().Open(PopupType::PopUpDailyQuestHelp, {.enableOverlapPopup = true});
}

void PanelDailyQuestBoard::OnClickClosePreIntroduce() {
  SoundSFX::Play(SFXIndex::PopupOpenEffectLow);
  Require("Introduction")->SetActive(false);
}

}  // namespace Fizzgrove
