/*
 * Stands in for the phone's native classes on the desktop: it logs each request as text and
 * answers a handful of method names, whatever the target. Everything else gets the empty value,
 * which ValueOf turns into zero or an empty string.
 */
#include "platform/native/NativeBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/Application.h"

namespace platform {
namespace {

std::string Describe(const NativeValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        // `held` is a const reference, so its decltype must be compared with the reference type;
        // plain std::monostate would never match.
        if constexpr (std::is_same_v<decltype(held), const std::monostate&>) {
          return "null";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

class DesktopNativeBridge : public NativeBridge {
 public:
  NativeValue Call(std::string_view target, std::string_view method,
                   const std::vector<NativeValue>& arguments) override {
    std::vector<std::string> texts;
    for (const NativeValue& argument : arguments) texts.push_back(Describe(argument));
    engine::Log::Info("[native] {}.{}({})", target, method, engine::Strings::Join(texts, ", "));

    using engine::Application::CountryCode, engine::Application::LanguageCode;
    // The class name doubles as the name of its object, so the caller can pass this answer as the
    // target of later calls.
    if (method == "Instance") return std::string(target);
    if (method == "getLanguageCode") return LanguageCode();
    if (method == "getCountryCode") return CountryCode();
    // "en" and "US" give "en-US".
    if (method == "getLanguageAndCountryCode") return LanguageCode() + "-" + CountryCode();
    return {};
  }

  NativeValue GetStatic(std::string_view className, std::string_view field) override {
    engine::Log::Info("[native] {}.{}", className, field);
    return {};
  }
};

}  // namespace

NativeBridge& NativeBridge::Instance() {
  static DesktopNativeBridge bridge;
  return bridge;
}

}  // namespace platform
