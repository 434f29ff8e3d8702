/*
 * Collects the named tweens in Configure, sorts and rewinds them in Awake, and replays a whole
 * list from its beginning on each call. Awake works on what Configure has collected, so it must
 * come second.
 */
#include "ui/popups/UITweenList.h"

#include <algorithm>

namespace Fizzgrove {
namespace {

void Rewind(const std::vector<Ref<UITweener>>& tweens, bool play) {
  for (const Ref<UITweener> tween : tweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    // A disabled tween rests at the beginning it was just reset to; an enabled one runs from
    // there.
    tween->SetEnabled(play);
  }
}

}  // namespace

void UITweenList::Configure(const Properties& properties) {
  for (const auto& [key, list] :
       {std::pair{"tweenOpen", &m_listTweenOpen}, std::pair{"tweenClose", &m_listTweenClose}}) {
    for (const std::string& name : properties.Get<std::vector<std::string>>(key))
      list->push_back(Require<UITweener>(name));
  }
}

// The earliest tween is rewound last, so that its start is what shows.
void UITweenList::Awake() {
  // The opening list comes second, so its start wins where both lists move the same object.
  for (auto* list : {&m_listTweenClose, &m_listTweenOpen}) {
    // Delays of 0, 0.2 and 0.1 are rewound as 0.2, 0.1, 0. Equal delays keep the order of the
    // attribute.
    std::ranges::stable_sort(*list, std::greater(), [](Ref<UITweener> tween) { return tween->delay; });
    Rewind(*list, false);
  }
}

void UITweenList::PlayTweenListOpen() { Rewind(m_listTweenOpen, true); }

void UITweenList::PlayTweenListClose() { Rewind(m_listTweenClose, true); }

void UITweenListPlayer::PlayTweenListOpen() {
  for (const auto list : object()->GetAllInChildren<UITweenList>(true)) list->PlayTweenListOpen();
}

void UITweenListPlayer::PlayTweenListClose() {
  for (const auto list : object()->GetAllInChildren<UITweenList>(true)) list->PlayTweenListClose();
}

}  // namespace Fizzgrove
