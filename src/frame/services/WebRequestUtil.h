/*
 * Takes the response's own Ok() as the whole test of success.
 */
#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

namespace WebRequestUtil {

inline bool IsWebRequestSuccess(const HttpResponse& webRequest) { return webRequest.Ok(); }

}  // namespace WebRequestUtil

}  // namespace Fizzgrove
