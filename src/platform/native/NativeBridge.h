#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

inline constexpr std::string_view kMainActivityClass = "com.morvane.fizzgrove.MainActivity";

// Nothing, or a value that can cross the bridge. An object on the far side is known by a name.
using NativeValue = std::variant<std::monostate, int, std::int64_t, std::string>;

// Reaches the classes of the phone's own platform by name.
class NativeBridge {
 public:
  // The desktop's one logs each call, and answers those that ask about the device.
  static NativeBridge& Instance();
  virtual ~NativeBridge() = default;

  // `target` names a class, for a static call, or an object that the bridge has answered.
  virtual NativeValue Call(std::string_view target, std::string_view method,
                           const std::vector<NativeValue>& arguments = {}) = 0;
  virtual NativeValue GetStatic(std::string_view className, std::string_view field) = 0;
};

// Zero or empty when the answer is of another kind.
template <class T>
T ValueOf(const NativeValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : T{};
}

}  // namespace platform
