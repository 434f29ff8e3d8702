/*
 * Pages between the lobby's panels by moving their common parent. _minPanelNum is the selected
 * panel, and RestingX turns it into the position the parent should rest at. Clicks and the wheel
 * only change the selection, and Update then glides there; during a drag it is the other way
 * round, with the position choosing the selection. SetPos must run before anything uses RestingX,
 * which is 0 for every panel while the width is unknown.
 */
#include "lobby/ScrollManager.h"

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/SoundSFX.h"
#include "lobby/SceneLobby.h"

namespace Fizzgrove {
namespace {

constexpr float kGlidePerSecond = 7;
constexpr float kLineShift = 25;
constexpr float kWheelRestSeconds = 0.4f;

}  // namespace

void ScrollManager::Configure(const Properties&) {
  _scrollPanel = Require("Panels");
  // The order of the children is the panel index, so it has to match kShopPanel, kHomePanel and
  // kMapPanel.
  _panelList = _scrollPanel->Children();
  _center = {Require("MarkForLaterPanels"), Require("MarkForEarlierPanels")};
  _lineList = FindAll("Line");
  _bottomBtn = FindAll("Selected");
  _btmStore = Require("ShopTab");
}

void ScrollManager::Awake() {
  const std::array tabs = {"ShopTab", "HomeTab", "MapTab"};
  for (int panel = 0; panel < std::ssize(tabs); ++panel) {
    OnClick(tabs[panel], {this, [this, panel] {
                            SoundSFX::Play(SFXIndex::ButtonClick);
                            OnCliCkChangePanel(panel);
                          }});
  }
  OnClick("MapTab", {this, &ScrollManager::OnClickEpisodeTab});
  SetPos();
  init();
}

void ScrollManager::init() {
  MoveScroll(kHomePanel);
  ChangeBtn(kHomePanel);
  MoveContent(RestingX());
}

void ScrollManager::SetPos() {
  // Cut to whole units; Update compares the same cut value, so a change by a fraction does not lay
  // the panels out again.
  _panelDistance = std::trunc(object()->Size().x);
  SetWith();
}

// For a width of 720 the panels start at 0, 720 and 1440.
void ScrollManager::SetWith() {
  for (int panel = 0; panel <= LastPanel(); ++panel) {
    const Vec2 offset{static_cast<float>(panel) * _panelDistance, 0};
    _panelList[panel]->SetOffsets(offset, offset);
  }
}

void ScrollManager::Update() {
  if (_panelDistance != std::trunc(object()->Size().x)) SetPos();
  if (_isDragg) {
    SelectNearestPanel();
  } else {
    OnValueChangePage(RestingX());
  }
}

// Covers a share of the remaining way each frame: at 60 frames a second 7/60, about 12 percent.
// The clamp keeps a frame longer than 1/7 second from overshooting.
void ScrollManager::OnValueChangePage(float pos) {
  const float x = _scrollPanel->AnchoredPosition().x;
  // It ends on the whole pixel, or the panel's texts would stay blurred.
  MoveContent(std::abs(pos - x) < 0.5f ? pos : Lerp(x, pos, Clamp01(Time::Delta() * kGlidePerSecond)));
}

// Stops at the first and last panel: three panels of 720 allow -1440 to 0.
void ScrollManager::MoveContent(float x) {
  _scrollPanel->SetAnchoredPosition({std::clamp(x, -_panelDistance * static_cast<float>(LastPanel()), 0.0f), 0});
}

// The mark lies off the centre, on the side where the next panel comes in, so that a short drag is enough.
void ScrollManager::SelectNearestPanel() {
  // With a drag begun on the panel at 720 and the parent now at -600, 720 - 600 is above 0, so the
  // pull is towards an earlier panel and the second mark counts.
  const bool towardsEarlier = currentPos.x - std::abs(_scrollPanel->LocalPosition().x) > 0;
  const float mark = _center[towardsEarlier ? 1 : 0]->Position().x;
  const auto nearest = std::ranges::min_element(
      _panelList, {}, [mark](const auto& panel) { return std::abs(mark - panel->Position().x); });
  MoveScroll(static_cast<int>(nearest - _panelList.begin()));
  ChangeBtn(_minPanelNum);
}

void ScrollManager::OnTriggerEventStartDrag() {
  _isDragg = true;
  currentPos = _panelList[_minPanelNum]->LocalPosition();
}

void ScrollManager::OnBeginDrag(const PointerEvent&) {
  dragOrigin_ = _scrollPanel->AnchoredPosition().x;
  OnTriggerEventStartDrag();
}

void ScrollManager::OnDrag(const PointerEvent& event) {
  // Pointer positions are in screen pixels: on a screen 1440 pixels wide with 720 units, a drag of
  // 100 pixels moves 50 units. Measuring from the press, not from the last event, keeps errors
  // from adding up.
  const float pixelsPerUnit = ScreenRectOf(object()).width / object()->Size().x;
  MoveContent(dragOrigin_ + (event.position.x - event.pressPosition.x) / pixelsPerUnit);
  SelectNearestPanel();
}

// Turns one panel, then ignores the wheel for 0.4 seconds, so that one spin does not run through
// them all. A delta of (0, -1) gives 1 and selects the next panel.
void ScrollManager::OnScroll(const PointerEvent& event) {
  const float notches = event.scrollDelta.x - event.scrollDelta.y;
  if (_isDragg || notches == 0 || Time::UnscaledNow() < nextWheelTurn_) return;
  nextWheelTurn_ = Time::UnscaledNow() + kWheelRestSeconds;
  ChangePanel(std::clamp(_minPanelNum + (notches > 0 ? 1 : -1), 0, LastPanel()));
}

void ScrollManager::ChangePanel(int idx) {
  _minPanelNum = idx;
  ChangeBtn(idx);
}

void ScrollManager::OnCliCkChangePanel(int idx) {
  if (idx == _minPanelNum) return;
  ChangePanel(idx);
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const std::string place = "2. Bottom Bar";
  AppEventManager::Instance().SendAppEvenShopABTestEnter(player.adtest_type, player.Coin, player.Coin, place);
  AppEventManager::Instance().SendAppEvenShopABTestClick(player.adtest_type, player.Coin, player.Coin, place);
}

// The jump is made even if the panel was already selected, which ends a glide still under way.
void ScrollManager::OnMovePanelForce(int idx) {
  OnCliCkChangePanel(idx);
  MoveContent(RestingX());
}

// Does not ask which panel is selected, so pressing the tab on the map itself scrolls back to the
// current level.
void ScrollManager::OnClickEpisodeTab() {
  if (const auto lobby = SceneLobby::Current()) lobby->SetEpisodeElement(PlayerDataManager::Instance().CurrentLevelNo);
}

void ScrollManager::MoveScroll(int num) {
  _minPanelNum = num;
  lineMove();
}

void ScrollManager::ChangeBtn(int idx) {
  for (int panel = 0; panel < std::ssize(_bottomBtn); ++panel) _bottomBtn[panel]->SetActive(panel == idx);
}

// Spreads the lines around the selected tab: for panel 1 they stand at -205, 25 and 205.
void ScrollManager::lineMove() {
  for (int line = 0; line < std::ssize(_lineList); ++line) {
    const float x = kDefaultLinePos.at(line) + (line < _minPanelNum ? -kLineShift : kLineShift);
    _lineList[line]->SetLocalPosition({x, _lineList[line]->LocalPosition().y});
  }
}

}  // namespace Fizzgrove
