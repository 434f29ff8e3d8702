#include "ui/widgets/CPanel.h"

namespace Fizzgrove {

void CPanel::Configure(const Properties& properties) {
  properties.Read("show", show);
  properties.Read("hide", hide);
}

void CPanel::SetActive(bool active) {
  if (object()->ActiveSelf() == active) return;
  if (active || hide.empty() || !IsActiveAndEnabled()) object()->SetActive(active);
  // A panel that is not live gets no updates, so its clip would never end.
  if (!IsActiveAndEnabled()) return;
  SetClip(active ? show : hide);
  if (active) CPanel::Update();
}

void CPanel::Update() {
  if (currentClip.empty()) return;
  clipSeconds_ += Time::UnscaledDelta();
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->Sample(currentClip, clipSeconds_);
    if (clipSeconds_ < animator->ClipLength(currentClip)) return;
  }
  if (currentClip == hide) object()->SetActive(false);
  SetClip({});
}

void CPanel::OnDisable() { SetClip({}); }

// The one place that changes the clip, so that one that is cut short is counted off too.
void CPanel::SetClip(std::string clip) {
  uiAnimation += !clip.empty() - !currentClip.empty();
  currentClip = std::move(clip);
  clipSeconds_ = 0;
}

}  // namespace Fizzgrove
