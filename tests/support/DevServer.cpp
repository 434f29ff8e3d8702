/*
 * Runs the development server as a child process and talks to it for the tests. The constructor
 * copies the tables into a temporary folder, forks, and takes the server's URL from the first line
 * that it prints into a pipe. From then on, forms go to it over a loopback socket, and what it
 * received is read back from a log in its data folder. The destructor's body stops the process
 * before the folder, a member, is removed.
 */
#include "support/DevServer.h"

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "frame/Prelude.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

// With no `end`, every letter differs from the empty optional, so it reads until the other side
// closes. It closes the descriptor itself; a caller must not use it again.
std::string ReadUntil(int descriptor, std::optional<char> end) {
  std::string text;
  for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != end;) text += letter;
  close(descriptor);
  return text;
}

std::string TextOf(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

TempFolder::TempFolder() {
  // In memory where that can be had: the game flushes every save to the disk.
  std::string pattern =
      (access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path()) / "fizzgrove-XXXXXX";
  // mkdtemp writes the unique name over the six X in place, so afterwards the pattern is the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal instead of throwing, which in a
  // destructor would end the process.
  fs::remove_all(path_, ignored);
}

fs::path SourceFolder() { return fs::canonical(Application::AssetPath() / "layouts").parent_path().parent_path(); }

DevServer::DevServer() {
  fs::copy(SourceFolder() / "assets/tables", TablesDir());
  const fs::path program = fs::canonical("/proc/self/exe").replace_filename("fizzgrove-server");
  const fs::path tables = TablesDir(), data = DataDir();
  std::array<int, 2> output{};
  if (pipe(output.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  process_ = fork();
  if (process_ == 0) {
    // The kernel then kills the server when its parent dies, even if no destructor gets to run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", "--faults", "--tables", tables.c_str(), "--data-dir",
          data.c_str(), nullptr);
    _exit(1);
  }
  // While this copy of the write end is open, the read below cannot reach the end of the pipe.
  // With it closed, a failed execl gives an empty line and so the error below, not an endless
  // wait.
  close(output[1]);
  url_ = ReadUntil(output[0], '\n');
  if (!url_.starts_with("http")) throw std::runtime_error("The development server did not start");
}

void DevServer::Stop() {
  // A process number of 0 would make kill signal the whole process group, so a second call must
  // end here.
  if (process_ <= 0) return;
  kill(process_, SIGKILL);
  waitpid(std::exchange(process_, 0), nullptr, 0);
}

std::vector<DevServer::Request> DevServer::Requests(std::string_view path) const {
  std::vector<Request> requests;
  for (const auto& line : Strings::Split(Files::Read(DataDir() / "requests.jsonl").value_or(""), '\n')) {
    // Parsing without exceptions turns a blank or half-written line into a discarded value, which
    // is no object and is skipped.
    auto entry = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!entry.is_object() || !TextOf(entry["path"]).ends_with(path)) continue;
    Request& request = requests.emplace_back(
        Request{entry["method"], entry["path"], entry.contains("body") ? TextOf(entry["body"]) : ""});
    for (const auto& field : entry["fields"].items()) request.fields[field.key()] = TextOf(field.value());
    for (const auto& header : entry["headers"].items()) request.headers[header.key()] = TextOf(header.value());
  }
  return requests;
}

void DevServer::Fail(std::string_view path, std::string_view mode, int skip, int times) const {
  std::map<std::string, std::string> fields{{"path", (path.starts_with('/') ? "" : "/") + std::string(path)},
                                            {"mode", std::string(mode)},
                                            {"skip", std::to_string(skip)}};
  if (times > 0) fields["times"] = std::to_string(times);
  Post("faults", fields);
}

std::string DevServer::Post(std::string_view path, const std::map<std::string, std::string>& fields) const {
  std::string form;
  for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + name + '=' + Codec::UrlEncode(value);
  const std::string request = fmt::format(
      "POST /{} HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      path.substr(path.starts_with('/')), form.size(), form);
  // stoi stops at the slash after the port: ":8080/" gives 8080.
  const sockaddr_in address{AF_INET, htons(std::stoi(url_.substr(url_.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      write(connection, request.data(), request.size()) != std::ssize(request)) {
    throw std::runtime_error("The development server does not answer");
  }
  // An HTTP/1.0 connection closes after its reply unless agreed otherwise, so the end of the
  // stream ends the reply.
  const std::string reply = ReadUntil(connection, std::nullopt);
  return reply.substr(std::min(reply.find("\r\n\r\n") + 4, reply.size()));
}

}  // namespace Fizzgrove
