#pragma once

#include <map>
#include <string>

#include "Http.h"

namespace server {

enum class Fault { None, Error, Hang, Garbage };

// Lets a test make chosen paths misbehave while the server runs. POST /faults takes these fields:
//   path   the path to disturb, or a prefix followed by '*'
//   mode   500, hang or garbage; none removes the path's fault
//   skip   how many requests to let through first (0)
//   times  how many requests to disturb after those (all)
// A disturbed request changes nothing on the server.
class Faults {
 public:
  static constexpr const char* kPath = "/faults";

  Reply Configure(const Request& request);

  // The fault that strikes this request, if any.
  Fault Take(const std::string& path);

 private:
  struct Rule {
    Fault fault;
    int skip;
    int times;
  };
  std::map<std::string, Rule> rules_;
};

}  // namespace server
