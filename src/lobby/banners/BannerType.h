/*
 * Kinds of banner, numbered from 0, with BannerNone at -1.
 */
#pragma once

namespace Fizzgrove {

enum class BannerType { BannerNone = -1, BannerUpdate, GettingToken, CompleteQuest, Max };

}  // namespace Fizzgrove
