/*
 * Runs an HTTP server on the loopback address and takes each GET, POST and PUT through the same
 * steps: convert, log, look for a fault, then either misbehave or route. The library calls in from
 * many threads, and a mutex lets one request at a time through the log, the fault counters and the
 * handlers. The address is printed after binding because a free port has no number until then.
 */
#include "Listener.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

#include "RequestLog.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkerCount = 32;  // each open connection, and each hung request, occupies one
constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr std::chrono::seconds kHangTime(60);

Request Convert(const httplib::Request& raw, const std::string& origin) {
  Request request;
  request.method = raw.method;
  request.path = raw.path;
  request.origin = origin;
  // insert keeps the first value of a repeated parameter, while a multipart field of the same name
  // overwrites it on the next line.
  request.fields.insert(raw.params.begin(), raw.params.end());
  for (const auto& [name, part] : raw.files) request.fields[name] = part.content;
  for (auto [name, value] : raw.headers) {
    std::string lowerCase;
    // tolower is undefined for negative values, hence the unsigned letter.
    for (const unsigned char letter : name) lowerCase += static_cast<char>(std::tolower(letter));
    request.headers[lowerCase] = value;
  }
  // A prefix test, because a charset may follow the type.
  if (!raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) request.body = raw.body;
  return request;
}

Reply Misbehave(Fault fault) {
  // Status 200 and a JSON type, but the bytes are not valid UTF-8 and the string is never closed,
  // so the failure shows only when the client parses it.
  if (fault == Fault::Garbage) return {"{\"m_\xff\xfe\x01 not what was asked for", "application/json"};
  // After the wait a hung request falls through to the error reply below.
  if (fault == Fault::Hang) std::this_thread::sleep_for(kHangTime);
  return {"<html><body>Internal Server Error</body></html>", "text/html", 500};
}

// The library's default also shares the port, which would let two servers split one game's requests.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

bool Listen(const Router& router, Faults& faults, int port) {
  httplib::Server http;
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kMaxBodyBytes);
  http.set_socket_options(AllowQuickRestart);
  if (port == 0) {
    port = http.bind_to_any_port(kLoopback);
  } else if (!http.bind_to_port(kLoopback, port)) {
    return false;
  }
  // bind_to_any_port reports failure with a negative number.
  if (port < 0) return false;
  const std::string origin = std::string("http://") + kLoopback + ":" + std::to_string(port);

  std::mutex oneAtATime;
  // The lambdas hold references to locals of this function, which stay valid because
  // listen_after_bind blocks until the server stops.
  const auto answer = [&](const Request& request) {
    std::unique_lock lock(oneAtATime);
    LogRequest(router.dataDir / "requests.jsonl", request);
    const Fault fault = faults.Take(request.path);
    if (fault == Fault::None) return router.Answer(request);
    // Released first, or one hung request would hold up all the others for a minute.
    lock.unlock();
    return Misbehave(fault);
  };
  const httplib::Server::Handler handle = [&](const httplib::Request& raw, httplib::Response& response) {
    const Reply reply = answer(Convert(raw, origin));
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
  };
  http.Get(".*", handle).Post(".*", handle).Put(".*", handle);

  // endl flushes, so a program reading this output through a pipe gets the address at once.
  std::cout << origin << "/" << std::endl;
  return http.listen_after_bind();
}

}  // namespace server
