#pragma once

namespace Fizzgrove {

// The base of a plain class of which there is one, made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace Fizzgrove
