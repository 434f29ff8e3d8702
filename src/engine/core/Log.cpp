/*
 * Log lines and caught errors share one state that is never destroyed. Report records an error,
 * logs it through Write and then tells onCaught. Both run their callbacks under Guard, which leads
 * a failure back into Report, and the two telling flags end that circle.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"

namespace engine {
namespace {

constexpr std::size_t kMaxKeptErrors = 100;

struct LogState {
  Severity threshold = Severity::Info;
  std::vector<Log::Listener> listeners;
  std::vector<std::string> caught;
  Event<const std::exception&> onCaught;
  // A listener that logs or fails does not hear of it.
  bool tellingLine = false, tellingError = false;
  bool hadFatal = false;
};

thread_local std::vector<Log::Line>* keptHere = nullptr;

}  // namespace

void Log::Write(Severity severity, std::string_view line) {
  // Returns before touching the shared state, which has no lock. The threshold is not applied to
  // kept lines.
  if (keptHere) return keptHere->push_back({severity, std::string(line)});
  auto& state = Forever<LogState>();
  if (severity >= state.threshold) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  // When a listener throws, Report calls Write again: that inner call still prints the error but
  // returns here.
  if (std::exchange(state.tellingLine, true)) return;
  for (const auto& listener : state.listeners) Errors::Guard([&] { listener(severity, line); });
  state.tellingLine = false;
}

void Log::AddListener(Listener listener) { Forever<LogState>().listeners.push_back(std::move(listener)); }

void Log::KeepOnThisThread(std::vector<Line>* into) { keptHere = into; }

void Log::SetThreshold(Severity severity) { Forever<LogState>().threshold = severity; }

void Errors::Report(const std::exception& error) {
  auto& state = Forever<LogState>();
  state.hadFatal |= dynamic_cast<const FatalError*>(&error) != nullptr;
  // Errors beyond the first 100 are still logged and told, only not kept. Take empties the list
  // and so makes room again, but leaves hadFatal set.
  if (state.caught.size() < kMaxKeptErrors) state.caught.emplace_back(error.what());
  Log::Error(error);
  if (std::exchange(state.tellingError, true)) return;
  Guard([&] { state.onCaught(error); });
  state.tellingError = false;
}

std::vector<std::string> Errors::Take() { return std::exchange(Forever<LogState>().caught, {}); }

bool Errors::HadFatal() { return Forever<LogState>().hadFatal; }

Event<const std::exception&>& Errors::OnCaught() { return Forever<LogState>().onCaught; }

}  // namespace engine
