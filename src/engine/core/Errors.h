#pragma once

#include <exception>
#include <string>
#include <vector>

namespace engine {

// The errors that the frame loop has caught. The game goes on after each; a test fails on any.
class Errors {
 public:
  static void Report(const std::exception& error);
  // Hands over the messages caught since the last call.
  static std::vector<std::string> Take();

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
