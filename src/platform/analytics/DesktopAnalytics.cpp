// The desktop's stand-ins for the reporting services. Nothing that they are given leaves the machine.

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/system/Settings.h"
#include "platform/ServiceRecord.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/CrashReporting.h"
#include "platform/analytics/RemoteConfig.h"

namespace platform {
namespace {

using namespace engine;

template <class... Values>
void Answer(Action<Values...> onDone, Values... values) {
  AnswerLater({kLasting, [=] { onDone.Answer("reporting service", values...); }});
}

// The three kinds of value can be told apart: 7, "7" and 7.0.
struct ValueText {
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(double number) const { return fmt::format("{:#}", number); }
};

class DesktopAppAnalytics : public IAppAnalytics {
 public:
  void CheckAndFixDependencies(Action<DependencyStatus> onDone) override {
    const bool available = Settings::Flag("appAnalytics.available", true);
    Answer(onDone, available ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled);
  }
  void SetCollectionEnabled(bool enabled) override { record_.Note("collection {}", enabled); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    record_.Note("property {}=\"{}\"", name, value);
  }
  void SetUserId(const std::string& id) override { record_.Note("user {}", id); }
  void SetSessionTimeout(std::chrono::minutes timeout) override { record_.Note("timeout {} minutes", timeout.count()); }

  void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) override {
    std::string list;
    for (const auto& [key, value] : parameters) list += fmt::format(" {}={}", key, std::visit(ValueText(), value));
    record_.Note("event {}{}", name, list);
  }

 private:
  ServiceRecord record_{"app_analytics"};
};

class DesktopRemoteConfig : public IRemoteConfig {
 public:
  void SetConfigSettings(std::optional<std::chrono::milliseconds> minimumFetchInterval, Action<> onDone) override {
    record_.Note("interval {}", minimumFetchInterval ? fmt::format("{} ms", minimumFetchInterval->count()) : "default");
    Answer(onDone);
  }

  void SetDefaults(std::map<std::string, std::string> defaults, Action<bool> onDone) override {
    defaults_ = std::move(defaults);
    for (const auto& [key, value] : defaults_) record_.Note("default {}={}", key, value);
    Answer(onDone, true);
  }

  void FetchAndActivate(Action<FetchResult> onDone) override {
    const auto result = ParseEnum<FetchResult>(Settings::Text("remoteConfig.fetch")).value_or(FetchResult::Activated);
    if (result == FetchResult::Activated) fetched_ = Settings::Section("remoteConfig.values");
    record_.Note("fetch {}", EnumName(result));
    Answer(onDone, result);
  }

  std::string GetText(const std::string& key) const override {
    return TextIn(fetched_.contains(key) ? fetched_ : defaults_, key);
  }
  bool GetBool(const std::string& key) const override { return GetText(key) == "true" || GetText(key) == "1"; }
  std::int64_t GetLong(const std::string& key) const override { return Number(key, Strings::ToLong); }
  double GetDouble(const std::string& key) const override { return Number(key, Strings::ToDouble); }

 private:
  using Values = std::map<std::string, std::string>;

  static std::string TextIn(const Values& values, const std::string& key) {
    return values.contains(key) ? values.at(key) : "";
  }

  // A fetched value that is no number counts as not fetched.
  template <class T>
  T Number(const std::string& key, std::optional<T> (*parse)(std::string_view)) const {
    return parse(GetText(key)).value_or(parse(TextIn(defaults_, key)).value_or(0));
  }

  ServiceRecord record_{"remote_config"};
  Values defaults_;
  Values fetched_;
};

class DesktopAttribution : public IAttribution {
 public:
  void AddSessionParameter(const std::string& name, const std::string& value) override {
    record_.Note("parameter {}={}", name, value);
  }

  void Start(const AttributionConfig& config) override {
    record_.Note("start {} log={} deferredLinks={} buffering={} background={}", EnumName(config.environment),
                 EnumName(config.logLevel), config.launchDeferredDeepLink, config.eventBuffering,
                 config.sendInBackground);
  }

  void TrackEvent(const AttributionEvent& event) override {
    const std::string revenue =
        event.revenue ? fmt::format(" {} {}", event.revenue->amount, event.revenue->currency) : "";
    record_.Note("event {}{}{}", event.kind, revenue, event.token.empty() ? " (no token)" : "");
  }

 private:
  ServiceRecord record_{"attribution"};
};

class DesktopCrashReporting : public ICrashReporting {
 public:
  void LogException(const std::exception& error) override { record_.Note("exception {}", error.what()); }

 private:
  ServiceRecord record_{"crashes"};
};

}  // namespace

IAppAnalytics& AppAnalytics() {
  static DesktopAppAnalytics service;
  return service;
}

IRemoteConfig& RemoteConfig() {
  static DesktopRemoteConfig service;
  return service;
}

IAttribution& Attribution() {
  static DesktopAttribution service;
  return service;
}

ICrashReporting& CrashReporting() {
  static DesktopCrashReporting service;
  return service;
}

}  // namespace platform
