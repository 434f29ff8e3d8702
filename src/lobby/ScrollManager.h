#pragma once

#include <array>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The lobby's pager: three panels side by side, a button for each in the bottom bar, and dragging that snaps to the
// nearest panel.
class ScrollManager : public Behaviour, public DragHandler {
 public:
  static constexpr int kShopPanel = 0, kHomePanel = 1, kMapPanel = 2;

  std::vector<Ref<SceneObject>> _panelList;
  // The shop's button in the bottom bar.
  Ref<SceneObject> _btmStore;

  int SelectedPanel() const { return _minPanelNum; }
  // Glides to the panel. The second form also reports the change, and the third does not glide.
  void ChangePanel(int idx);
  void OnCliCkChangePanel(int idx);
  void OnMovePanelForce(int idx);
  void OnClickEpisodeTab();
  void MoveScroll(int num);
  void OnTriggerEventStartDrag();
  void OnTriggerEventEndDrag() { _isDragg = false; }

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { OnTriggerEventEndDrag(); }
  void OnScroll(const PointerEvent& event) override;

 private:
  static constexpr std::array kDefaultLinePos = {-180.0f, 0.0f, 180.0f};

  void SetPos();
  void SetWith();
  void init();
  void ChangeBtn(int idx);
  void lineMove();
  void OnValueChangePage(float pos);
  void SelectNearestPanel();
  int LastPanel() const { return static_cast<int>(_panelList.size()) - 1; }
  float RestingX() const { return -_panelDistance * static_cast<float>(_minPanelNum); }
  void MoveContent(float x);

  Ref<SceneObject> _scrollPanel;
  std::array<Ref<SceneObject>, 2> _center;
  std::vector<Ref<SceneObject>> _lineList, _bottomBtn;
  Vec2 currentPos{0};
  float _panelDistance = 0;
  float dragOrigin_ = 0;
  double nextWheelTurn_ = 0;
  int _minPanelNum = kHomePanel;
  bool _isDragg = false;
};

}  // namespace Fizzgrove
