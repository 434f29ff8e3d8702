#pragma once

#include <array>

namespace Fizzgrove {

struct EventConstants {
  // The season events. The values are those of the server's tables.
  enum class eEventKey { EVENTPARTYTIME, HALLOWEEN, SAINTPATRICK, CHRISTMAS };
};

inline constexpr std::array kAllEventKeys = {
    EventConstants::eEventKey::EVENTPARTYTIME, EventConstants::eEventKey::HALLOWEEN,
    EventConstants::eEventKey::SAINTPATRICK, EventConstants::eEventKey::CHRISTMAS};

}  // namespace Fizzgrove
