#include "RequestLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

namespace server {
namespace {

bool IsSecret(std::string name) {
  static constexpr std::array kEndings = {"token",  "secret",    "password",     "authorization",
                                          "apikey", "signedkey", "applicationid"};
  std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name == "key" || std::ranges::any_of(kEndings, [&](const char* ending) { return name.ends_with(ending); });
}

void MaskSecrets(Json& value) {
  // In a parameter of an analytics event, "key" is only the parameter's name.
  if (!value.is_structured() || value.contains("numeric_value")) return;
  for (const auto& member : value.items()) {
    if (IsSecret(member.key()) && member.value() != Json("") && !member.value().is_null()) {
      member.value() = "***";
    } else {
      MaskSecrets(member.value());
    }
  }
}

}  // namespace

void LogRequest(const std::filesystem::path& file, const Request& request) {
  Json entry = {
      {"method", request.method}, {"path", request.path}, {"fields", request.fields}, {"headers", request.headers}};
  if (!request.body.empty()) {
    // Secrets cannot be found in a body of unknown form, so only its size is kept.
    const Json body = ParseBody(request.body);
    entry["body"] = body.is_discarded() ? Json(std::to_string(request.body.size()) + " bytes") : body;
  }
  MaskSecrets(entry);
  std::ofstream(file, std::ios::app) << entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace server
