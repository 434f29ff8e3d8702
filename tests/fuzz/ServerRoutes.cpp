// The development server's routes, fed requests without a socket. A malformed request must get a 400 or a 404 and
// change nothing; an answer of 500 or an exception is a finding.
//
// The input is a method line, a path line, a line "name=value" for each field, an empty line, and the body.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "Services.h"

namespace {

const std::filesystem::path kSource = SOURCE_DIR;

struct Folders {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fizzgrove-fuzz-server-" + std::to_string(getpid()));
  Folders() { std::filesystem::create_directories(root); }
  ~Folders() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

server::Router& FreshRouter() {
  static Folders folders;
  static server::Router router = [] {
    server::Router made;
    made.assetsDir = kSource / "assets";
    made.tablesDir = folders.root / "tables";
    made.dataDir = folders.root / "data";
    server::AddAllRoutes(made);
    return made;
  }();
  // Saves by earlier inputs would make a finding depend on what ran before it.
  using enum std::filesystem::copy_options;
  std::filesystem::remove_all(folders.root);
  std::filesystem::create_directories(router.dataDir);
  std::filesystem::copy(kSource / "assets/tables", router.tablesDir, recursive);
  return router;
}

std::string_view TakeLine(std::string_view& text) {
  const auto end = text.find('\n');
  const auto line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  server::Request request;
  request.method = TakeLine(input);
  request.path = TakeLine(input);
  request.origin = "http://127.0.0.1:1";
  if (const auto query = request.path.find('?'); query != std::string::npos) request.path.resize(query);
  while (!input.empty()) {
    const auto line = TakeLine(input);
    if (line.empty()) break;
    const auto equals = line.find('=');
    request.fields[std::string(line.substr(0, equals))] =
        equals == std::string_view::npos ? "" : std::string(line.substr(equals + 1));
  }
  request.body = input;

  const server::Reply reply = FreshRouter().Answer(request);
  if (reply.status >= 500) {
    std::fprintf(stderr, "%s %s answered %d: %s\n", request.method.c_str(), request.path.c_str(), reply.status,
                 reply.body.substr(0, 300).c_str());
    std::abort();
  }
  return 0;
}
