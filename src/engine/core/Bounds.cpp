#include "engine/core/Bounds.h"

#include <mutex>
#include <set>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"

namespace engine::detail {

namespace {

constexpr std::size_t kMostWarnings = 200;

// Replies are read beside the frame, so both threads reach it, until the very end.
struct Warned {
  std::mutex guard;
  std::set<std::string, std::less<>> told;
};

}  // namespace

void WarnOutOfRange(std::string_view source, std::string_view field, const std::string& value,
                    const std::string& used) {
  auto& [guard, warned] = Forever<Warned>();
  const std::scoped_lock lock(guard);
  if (warned.size() > kMostWarnings) return;
  if (!warned.insert(fmt::format("{}\n{}\n{}", source, field, value)).second) return;
  if (warned.size() > kMostWarnings) return Log::Warning("Further numbers out of range are not logged");
  Log::Warning("{}: {} {} is out of range; {} is used", source, field, value, used);
}

}  // namespace engine::detail
