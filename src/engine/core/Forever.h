#pragma once

namespace engine {

// The one T of the program, made on first use and never destroyed: leaving the program must run no hooks of the game.
template <class T>
T& Forever() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace engine
