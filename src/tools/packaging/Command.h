#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Runs command lines on a build machine.
class Command : public Behaviour {
 public:
  // Runs it with /bin/sh, logs what it wrote and answers its standard output. Never throws.
  static std::string ExecuteCommand(const std::string& command);
};

}  // namespace Fizzgrove
