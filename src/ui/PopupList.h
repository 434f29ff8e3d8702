#pragma once

#include "frame/Prelude.h"
#include "ui/PopupType.h"

namespace Fizzgrove {

// The popups' templates. Each bears the name of its kind.
class PopupList {
 public:
  // The template's name; empty for a kind that has none.
  static std::string_view GetPopup(PopupType type) {
    return Layouts::HasTemplate(ToString(type)) ? ToString(type) : "";
  }
};

}  // namespace Fizzgrove
