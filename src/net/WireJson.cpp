/*
 * Holds the parts of the JSON reader that need no template: walking the field names, finding
 * members and converting loosely typed values. Failures throw std::runtime_error through Expect().
 */
#include "net/WireJson.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace Fizzgrove::Wire::detail {

// Shortens the caller's view, so repeated calls walk the list; a name must be left.
std::string_view NextName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

const Json* FindMember(const Json& object, std::string_view name) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
    if (std::ranges::equal(key, name, sameLetter)) return &member;
  }
  return nullptr;
}

void Expect(bool isRightKind, const char* kind) {
  if (!isRightKind) throw std::runtime_error(std::string("expected ") + kind);
}

double ReadNumber(const Json& json) {
  // Parsing without exceptions gives a discarded value for bad text, which Expect() then rejects.
  const Json number = json.is_string() ? Json::parse(json.get<std::string>(), nullptr, false) : json;
  Expect(number.is_number(), "a number");
  return number.get<double>();
}

int ReadInt(const Json& json) {
  const double number = ReadNumber(json);
  // Checked before the cast, which is undefined outside int. A fraction is dropped: 3.7 gives 3.
  Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a 32-bit integer");
  return static_cast<int>(number);
}

std::string ReadText(const Json& json) {
  Expect(json.is_primitive(), "a text");
  return json.is_string() ? json.get<std::string>() : json.dump();
}

}  // namespace Fizzgrove::Wire::detail
