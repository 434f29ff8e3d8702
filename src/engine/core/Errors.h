#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

// An error that the game cannot go on from, wherever it is caught.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The errors that the frame loop has caught. The game goes on after each; a test fails on any.
class Errors {
 public:
  static void Report(const std::exception& error);
  // Hands over the messages caught since the last call.
  static std::vector<std::string> Take();
  static bool HadFatal();
  static Event<const std::exception&>& OnCaught();

  // Runs one callback of the frame, so that its failure does not take the others with it.
  static void Guard(auto&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      Report(error);
    }
  }
};

}  // namespace engine
