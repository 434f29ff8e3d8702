/*
 * Anchors the panel by the safe area's corners as fractions of the screen's size.
 */
#include "ui/widgets/SafeArea.h"

namespace Fizzgrove {

void SafeAreaImplement::UpdateSafeArea() {
  const Rect area = Screen::SafeArea();
  panel_->SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
}

void SafeAreaImplement::Update() {
  if (IsScreenSame()) return;
  UpdateScreenSize();
  UpdateSafeArea();
}

}  // namespace Fizzgrove
