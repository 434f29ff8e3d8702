/*
 * Parses JSON objects and turns their top-level members into form fields, in the order in which
 * they were written.
 */
#include <nlohmann/json.hpp>

#include "frame/Utils.h"

namespace Fizzgrove::Utils {

nlohmann::ordered_json JsonToDict(std::string_view strInputJson) {
  auto members = nlohmann::ordered_json::parse(strInputJson);
  if (!members.is_object()) throw std::invalid_argument("not a JSON object");
  return members;
}

HttpFields JsonToWWWForm(std::string_view strInputJson) {
  const nlohmann::ordered_json members = JsonToDict(strInputJson);
  HttpFields form;
  for (const auto& [key, value] : members.items()) {
    // Strings go in without their quotes; numbers, arrays and nested objects go in as JSON text,
    // such as [1,2].
    if (!value.is_null()) form.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  if (form.empty()) form.emplace_back("this post is null", "0");
  return form;
}

}  // namespace Fizzgrove::Utils
