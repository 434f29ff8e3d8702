/*
 * Keeps fault rules by path pattern: Configure edits them and Take spends their skip and times
 * counters as requests match. A spent rule stays in the table, doing nothing, until it is replaced
 * or removed.
 */
#include "Faults.h"

#include <limits>

namespace server {

Reply Faults::Configure(const Request& request) {
  static const std::map<std::string, Fault> kModes = {
      {"none", Fault::None}, {"500", Fault::Error}, {"hang", Fault::Hang}, {"garbage", Fault::Garbage}};
  const auto mode = kModes.find(request.Text("mode"));
  if (mode == kModes.end()) throw Refusal("unknown mode");
  const Rule rule{mode->second, request.Int("skip", 0), request.Int("times", std::numeric_limits<int>::max())};
  if (rule.fault == Fault::None) {
    rules_.erase(request.Text("path"));
  } else {
    rules_[request.Text("path")] = rule;
  }
  return JsonReply(Json::object());
}

Fault Faults::Take(const std::string& path) {
  // Exempt, or a rule for "*" would also block the request that removes it.
  if (path == kPath) return Fault::None;
  for (auto& [pattern, rule] : rules_) {
    if (!PathMatches(pattern, path)) continue;
    // With skip 2 and times 1, two matching requests pass, the third is struck and the fourth
    // passes. A rule that is skipping or spent leaves the loop running, so a later pattern can
    // still strike.
    if (rule.skip > 0) {
      --rule.skip;
    } else if (rule.times > 0) {
      --rule.times;
      return rule.fault;
    }
  }
  return Fault::None;
}

}  // namespace server
