#pragma once

namespace Fizzgrove {

// Asks the platform for its own rating sheet. The desktop has none.
struct NativeReviewRequest {
  static void RequestReview() {}
};

}  // namespace Fizzgrove
