/*
 * Turns a kind of popup into the name of its enumerator.
 */
#include "ui/PopupType.h"

#include "engine/core/EnumNames.h"

namespace Fizzgrove {

std::string_view ToString(PopupType type) { return engine::EnumName<-1, static_cast<int>(PopupType::Max)>(type); }

}  // namespace Fizzgrove
