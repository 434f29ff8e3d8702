#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Binds the services that last for the whole run. Those that are IStartable are made when the container starts, in this
// order; the others on first use.
class ProjectInstaller {
 public:
  static void InstallBindings(Container& container);
};

}  // namespace Fizzgrove
