#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/io/ComposedFiles.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  operator int() const { return number_; }

 private:
  int number_;
};

bool WriteDurably(const fs::path& file, std::string_view content) {
  const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (output >= 0 && !content.empty()) {
    const auto written = write(output, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    content.remove_prefix(std::max<ssize_t>(written, 0));
  }
  return output >= 0 && fsync(output) == 0;
}

// Answers what went wrong, or nothing. Runs on either thread, so it does not log.
std::string Replace(const fs::path& file, std::string_view content, const fs::path& backup) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const fs::path temporary = fs::path(file).concat(".tmp");
  const bool written = WriteDurably(temporary, content);
  if (written && !backup.empty()) fs::rename(file, backup, ignored);
  if (written && rename(temporary.c_str(), file.c_str()) == 0) {
    fsync(Descriptor(file.parent_path(), O_RDONLY));
    return {};
  }
  const std::string problem = fmt::format("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
  fs::remove(temporary, ignored);
  return problem;
}

// The one ordered writer.
class Writer {
 public:
  Writer() { std::thread(&Writer::Work, this).detach(); }

  void Add(const fs::path& file, std::function<std::string()> content, const fs::path& backup) {
    std::unique_lock lock(lock_);
    // The newer content queues anew, so that it never reaches the disk before what was asked for earlier.
    std::erase_if(jobs_, [&file](const Job& waiting) { return waiting.file == file; });
    jobs_.push_back({file, std::move(content), backup});
    changed_.notify_all();
    LogProblems(lock);
  }

  bool Flush(const fs::path& file) {
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    const bool written = file.empty() ? failing_.empty() : !failing_.contains(file);
    LogProblems(lock);
    return written;
  }

 private:
  struct Job {
    fs::path file;
    std::function<std::string()> content;
    fs::path backup;
  };

  void LogProblems(std::unique_lock<std::mutex>& lock) {
    const auto problems = std::exchange(untold_, {});
    lock.unlock();
    for (const auto& problem : problems) Log::Error(problem);
  }

  static std::string Carry(const Job& job) {
    try {
      return Replace(job.file, job.content(), job.backup);
    } catch (const std::exception& error) {
      return fmt::format("Cannot write {}: {}", job.file.string(), error.what());
    }
  }

  void Work() {
    std::unique_lock lock(lock_);
    while (true) {
      changed_.wait(lock, [this] { return !jobs_.empty(); });
      const Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      const std::string problem = Carry(job);
      lock.lock();
      busy_ = false;
      if (problem.empty()) {
        failing_.erase(job.file);
      } else if (failing_.insert(job.file).second) {
        untold_.push_back(problem);  // Once, not at every save.
      }
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::set<fs::path> failing_;
  std::vector<std::string> untold_;
  bool busy_ = false;
};

}  // namespace

std::optional<std::string> Files::Read(const fs::path& file) {
  const Descriptor input(file, O_RDONLY);
  std::string content;
  std::array<char, 16384> buffer;
  while (input >= 0) {
    const auto count = read(input, buffer.data(), buffer.size());
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) break;
    content.append(buffer.data(), std::max<ssize_t>(count, 0));
  }
  return std::nullopt;
}

std::optional<std::string> Files::ReadKept(const fs::path& file, std::size_t mostBytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  const Descriptor input(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (input < 0 && errno == ENOENT) return std::nullopt;
  struct stat status {};
  std::string why;
  if (input < 0 || fstat(input, &status) != 0) {
    why = fmt::format("it cannot be opened: {}", std::generic_category().message(errno));
  } else if (!S_ISREG(status.st_mode)) {
    why = fmt::format("it is {}, not a regular file", S_ISFIFO(status.st_mode)   ? "a FIFO"
                                                      : S_ISDIR(status.st_mode)  ? "a folder"
                                                      : S_ISSOCK(status.st_mode) ? "a socket"
                                                                                 : "a device");
  } else if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
    why = fmt::format("it holds {} bytes, more than the {} that it can", status.st_size, mostBytes);
  }
  std::string content;
  if (why.empty()) content.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 65536> buffer;
  while (why.empty()) {
    const std::size_t wanted = std::min(buffer.size(), mostBytes + 1 - content.size());
    const auto count = read(input, buffer.data(), wanted);
    if (count == 0) return content;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      why = fmt::format("it cannot be read: {}", std::generic_category().message(errno));
    } else if (content.append(buffer.data(), count).size() > mostBytes) {
      why = fmt::format("it grew past the {} bytes that it can hold", mostBytes);
    }
  }
  SetAside(file, why);
  return std::nullopt;
}

void Files::SetAside(const fs::path& file, std::string_view why) {
  const fs::path aside = fs::path(file).concat(".damaged");
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("{} is damaged ({}) and cannot be set aside: {}", file.string(), why, error.message());
  } else {
    Log::Error("{} is damaged ({}) and has been set aside as {}", file.string(), why, aside.filename().string());
  }
}

bool Files::Write(const fs::path& file, std::string_view content) {
  const std::string problem = Replace(file, content, {});
  if (!problem.empty()) Log::Error(problem);
  return problem.empty();
}

void Files::WriteLater(const fs::path& file, std::string content, const fs::path& backup) {
  Forever<Writer>().Add(
      file, [content = std::move(content)]() mutable { return std::move(content); }, backup);
}

void Files::ComposeLater(const fs::path& file, std::function<std::string()> compose) {
  Forever<Writer>().Add(file, std::move(compose), {});
}

bool Files::Flush(const fs::path& file) { return Forever<Writer>().Flush(file); }

bool Files::IsPlainName(std::string_view name) {
  const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
  return !name.empty() && name.size() <= 200 && !name.starts_with('.') && std::ranges::none_of(name, isUnsafe);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const fs::path wanted = Application::AssetPath() / "resources" / name;
  if (auto text = Files::Read(wanted)) return text;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(wanted.parent_path(), missing)) {
    if (entry.path().stem() == wanted.filename()) return Files::Read(entry.path());
  }
  return std::nullopt;
}

}  // namespace engine
