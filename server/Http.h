#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// Keeps members in the order they were written, so that a saved table differs only where it was edited.
using Json = nlohmann::ordered_json;

// Thrown by a handler to refuse a request. Handlers check everything first, so a refusal changes nothing.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& why, int status = 400) : std::runtime_error(why), status(status) {}
  int status;
};

// One request. The accessors refuse it when it lacks what they are asked for.
struct Request {
  std::string method;
  std::string path;
  std::string origin;                          // "http://127.0.0.1:PORT", for replies that hold addresses
  std::map<std::string, std::string> fields;   // the query and the form, URL-encoded or multipart
  std::map<std::string, std::string> headers;  // by lower-case name
  std::string body;                            // empty for a form

  bool Has(const std::string& field) const { return fields.contains(field); }
  const std::string& Text(const std::string& field) const;
  int Int(const std::string& field) const;
  int Int(const std::string& field, int whenAbsent) const { return Has(field) ? Int(field) : whenAbsent; }
  Json JsonBody() const;
};

struct Reply {
  std::string body;
  std::string contentType = "text/plain";
  int status = 200;
};

// A discarded value for a text that is not JSON, or is nested so deeply that copying it would overflow the stack.
Json ParseBody(const std::string& text);
Reply JsonReply(const Json& value);

// The routes of all services, and the folders they work in. Handlers run one at a time.
struct Router {
  using Handler = std::function<Reply(const Request&)>;
  struct Route {
    std::string method;
    std::string path;  // matches exactly, or as a prefix when it ends in '*'
    Handler handler;
  };

  void Get(std::string path, Handler handler) { routes.push_back({"GET", std::move(path), std::move(handler)}); }
  void Post(std::string path, Handler handler) { routes.push_back({"POST", std::move(path), std::move(handler)}); }
  void Put(std::string path, Handler handler) { routes.push_back({"PUT", std::move(path), std::move(handler)}); }

  // Runs the request's handler. Never throws: a failure becomes an error status.
  Reply Answer(const Request& request) const;

  std::filesystem::path assetsDir;
  std::filesystem::path tablesDir;
  std::filesystem::path dataDir;
  std::vector<Route> routes;
};

bool PathMatches(const std::string& pattern, const std::string& path);

}  // namespace server
