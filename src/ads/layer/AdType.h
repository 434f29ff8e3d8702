#pragma once

namespace Kestrel::Ads {

// The format of an ad. MREC is the medium rectangle.
enum class AdType { None, Interstitial, Reward, Banner, MREC };

constexpr bool IsFullScreen(AdType type) { return type == AdType::Interstitial || type == AdType::Reward; }

}  // namespace Kestrel::Ads
