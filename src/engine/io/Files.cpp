#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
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

std::string MessageOf(int error) { return std::generic_category().message(error); }

bool IsWithin(const fs::path& path, const fs::path& folder) {
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

// What the writer must know beside its queue; both threads reach it.
class Keeping {
 public:
  // Answers whether it was not held before.
  bool Hold(const fs::path& file, int error) {
    const std::lock_guard lock(lock_);
    return held_.try_emplace(file, error).second;
  }
  void Release(const fs::path& file) {
    const std::lock_guard lock(lock_);
    held_.erase(file);
  }
  int HeldFor(const fs::path& file) const {
    const std::lock_guard lock(lock_);
    const auto found = held_.find(file);
    return found == held_.end() ? 0 : found->second;
  }
  // Whether `path` is held, or lies in a folder that is, however either was spelt.
  bool Covers(const fs::path& path) const {
    const std::lock_guard lock(lock_);
    const fs::path plain = path.lexically_normal();
    return std::ranges::any_of(held_,
                               [&plain](const auto& each) { return IsWithin(plain, each.first.lexically_normal()); });
  }

  void PutFirst(const fs::path& file, std::function<void()> handOver) {
    const std::lock_guard lock(lock_);
    first_ = file;
    handOver_ = std::move(handOver);
  }
  fs::path First() const {
    const std::lock_guard lock(lock_);
    return first_;
  }
  std::function<void()> HandOver() const {
    const std::lock_guard lock(lock_);
    return handOver_;
  }

  void AddRefetchable(const fs::path& path) {
    const std::lock_guard lock(lock_);
    if (std::ranges::find(refetchable_, path) == refetchable_.end()) refetchable_.push_back(path);
  }
  bool IsRefetchable(const fs::path& file) const {
    const std::lock_guard lock(lock_);
    return std::ranges::any_of(refetchable_, [&file](const fs::path& each) { return IsWithin(file, each); });
  }
  std::vector<fs::path> Refetchable() const {
    const std::lock_guard lock(lock_);
    return refetchable_;
  }

 private:
  mutable std::mutex lock_;
  std::map<fs::path, int> held_;
  fs::path first_;
  std::function<void()> handOver_;
  std::vector<fs::path> refetchable_;
};

struct Outcome {
  int error = 0;  // As errno; 0 when written.
  std::string problem, note;
};

// Runs on either thread, so it does not log.
Outcome Replace(const fs::path& file, std::string_view content, fs::path backup) {
  Keeping& keeping = Forever<Keeping>();
  if (const int held = keeping.HeldFor(file)) {
    return {held, fmt::format("Cannot write {}: it could not be read ({}), and is kept as it is until the next start",
                              file.string(), MessageOf(held))};
  }
  if (!backup.empty() && keeping.HeldFor(backup)) backup.clear();
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  const fs::path temporary = fs::path(file).concat(".tmp");
  const bool written = WriteDurably(temporary, content);
  if (written && !backup.empty()) fs::rename(file, backup, ignored);
  if (written && rename(temporary.c_str(), file.c_str()) == 0) {
    fsync(Descriptor(file.parent_path(), O_RDONLY));
    return {};
  }
  const int error = errno != 0 ? errno : EIO;
  fs::remove(temporary, ignored);
  return {error, fmt::format("Cannot write {}: {}", file.string(), MessageOf(error))};
}

std::uintmax_t RoomIn(const fs::path& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 ? std::uintmax_t{disk.f_bavail} * disk.f_frsize : 0;
}

struct Room {
  std::string note;     // What was removed, to be logged; empty when nothing was.
  std::string shortOf;  // Why nothing was removed, when all that may go would not be enough.
};

// Removes files that can be fetched again from the record's folder until it has room for `bytes` and a little more:
// the downloads kept in folders (pictures, bundles) before the tables, which stand in for the shipped ones offline,
// and the largest first. A file that could not be read stays as it is, and a damaged one that was set aside stays for
// whoever looks into it. Only files on the record's own disk count, and nothing goes unless all that may go makes room
// enough, since the disk is still full without them and they would be fetched again for nothing.
Room MakeRoom(const fs::path& record, std::uintmax_t bytes) {
  const fs::path folder = record.parent_path();
  struct stat disk {};
  if (lstat(folder.c_str(), &disk) != 0) return {};
  struct Candidate {
    bool single;
    std::uintmax_t size;
    fs::path file;
  };
  const Keeping& keeping = Forever<Keeping>();
  std::vector<Candidate> candidates;
  std::uintmax_t mayFree = 0;
  const auto consider = [&](const fs::path& file, bool single) {
    struct stat status {};
    // Links are never followed, so that nothing outside the folder goes.
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_dev != disk.st_dev) return;
    if (file.extension() == ".damaged" || keeping.Covers(file)) return;
    // What the disk gets back, which is whole blocks, not the length.
    const auto size = static_cast<std::uintmax_t>(status.st_blocks) * 512;
    candidates.push_back({single, size, file});
    mayFree += size;
  };
  std::error_code ignored;
  for (const fs::path& entry : keeping.Refetchable()) {
    if (!IsWithin(entry, folder)) continue;
    consider(entry, true);
    if (fs::symlink_status(entry, ignored).type() != fs::file_type::directory) continue;
    fs::recursive_directory_iterator each(entry, ignored), end;
    for (; !ignored && each != end; each.increment(ignored)) consider(each->path(), false);
    ignored.clear();
  }
  // A block for the temporary file's entry, and one to spare.
  const std::uintmax_t wanted = bytes + 8192, room = RoomIn(folder);
  if (room + mayFree < wanted) {
    return {{},
            fmt::format("what can be fetched again would free {} bytes, and {} are wanted beside the {} free, so "
                        "none of it was removed",
                        mayFree, wanted, room)};
  }
  std::ranges::sort(candidates, [](const Candidate& one, const Candidate& other) {
    return std::tie(one.single, other.size) < std::tie(other.single, one.size);
  });
  std::uintmax_t freed = 0;
  int count = 0;
  for (const Candidate& candidate : candidates) {
    if (RoomIn(folder) >= wanted) break;
    if (fs::remove(candidate.file, ignored)) {
      freed += candidate.size;
      ++count;
    }
  }
  if (count == 0) return {};
  return {fmt::format("Files that can be fetched again, removed to make room for {}: {} ({} bytes)", record.string(),
                      count, freed),
          {}};
}

// The one ordered writer.
class Writer {
 public:
  Writer() { std::thread(&Writer::Work, this).detach(); }

  void Add(const fs::path& file, std::function<std::string()> content, const fs::path& backup) {
    std::unique_lock lock(lock_);
    // The newer content queues anew, so that it never reaches the disk before what was asked for earlier.
    std::erase_if(jobs_, [&file](const Job& waiting) { return waiting.file == file; });
    Job job{file, std::move(content), backup};
    // The record goes before what waits; nothing else does, and each other file keeps its order.
    if (file == Forever<Keeping>().First()) {
      jobs_.push_front(std::move(job));
    } else {
      jobs_.push_back(std::move(job));
    }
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

  // Waits until none of `files` has a write waiting or under way, while the others go on.
  void WaitFor(std::initializer_list<fs::path> files) {
    std::unique_lock lock(lock_);
    const auto pending = [&](const fs::path& file) {
      return busyWith_ == file || std::ranges::any_of(jobs_, [&file](const Job& job) { return job.file == file; });
    };
    changed_.wait(lock, [&] { return std::ranges::none_of(files, pending); });
    LogProblems(lock);
  }

  int ErrorOf(const fs::path& file) {
    const std::lock_guard lock(lock_);
    const auto found = failing_.find(file);
    return found == failing_.end() ? 0 : found->second;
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

  static Outcome Carry(const Job& job) {
    std::string content;
    try {
      content = job.content();
    } catch (const std::exception& error) {
      return {EIO, fmt::format("Cannot write {}: {}", job.file.string(), error.what())};
    }
    Outcome outcome = Replace(job.file, content, job.backup);
    const bool wantsRoom = outcome.error == ENOSPC || outcome.error == EDQUOT;
    if (wantsRoom && job.file == Forever<Keeping>().First()) {
      Room room = MakeRoom(job.file, content.size());
      if (!room.note.empty()) {
        outcome = Replace(job.file, content, job.backup);
        outcome.note = std::move(room.note);
      }
      // Told with the failure, once.
      if (!room.shortOf.empty()) outcome.problem += "; " + room.shortOf;
    }
    return outcome;
  }

  void Work() {
    std::unique_lock lock(lock_);
    while (true) {
      changed_.wait(lock, [this] { return !jobs_.empty(); });
      const Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      busyWith_ = job.file;
      lock.unlock();
      Outcome outcome = Carry(job);
      lock.lock();
      busy_ = false;
      busyWith_.clear();
      if (!outcome.note.empty()) untold_.push_back(std::move(outcome.note));
      if (outcome.error == 0) {
        failing_.erase(job.file);
      } else if (const auto [failing, first] = failing_.try_emplace(job.file, outcome.error); first) {
        untold_.push_back(std::move(outcome.problem));  // Once, not at every save.
      } else {
        failing->second = outcome.error;
      }
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::map<fs::path, int> failing_;  // With the error of the last try.
  std::vector<std::string> untold_;
  bool busy_ = false;
  fs::path busyWith_;
};

// Logs once for each file that it is left as it is; answers nothing.
std::optional<std::string> Hold(const fs::path& file, std::string_view why, int error) {
  if (Forever<Keeping>().Hold(file, error)) {
    Log::Error("{} cannot be read ({}); it is left as it is, and nothing replaces it until the next start",
               file.string(), why);
  }
  return std::nullopt;
}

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
  // A socket, a device without its driver and a loop of links are of the wrong kind; any other failure to open says
  // nothing of what the file holds.
  const auto notDamaged = [](int error) { return error != ENXIO && error != ENODEV && error != ELOOP; };
  struct stat status {};
  std::string why;
  if (input < 0 || fstat(input, &status) != 0) {
    const int error = errno;
    why = fmt::format("it cannot be opened: {}", MessageOf(error));
    if (notDamaged(error)) return Hold(file, why, error);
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
    if (count == 0) {
      Forever<Keeping>().Release(file);  // What it holds is known now, and may be replaced.
      return content;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      return Hold(file, fmt::format("it cannot be read: {}", MessageOf(error)), error);
    }
    if (content.append(buffer.data(), count).size() > mostBytes) {
      why = fmt::format("it grew past the {} bytes that it can hold", mostBytes);
    }
  }
  SetAside(file, why);
  return std::nullopt;
}

int Files::HeldFor(const fs::path& file) { return Forever<Keeping>().HeldFor(file); }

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

namespace {

// What can be fetched again waits for the changes of the record: they are handed to the writer first, which puts them
// before all else, and a write made at once waits until they are done, and until what was asked earlier for the same
// file is, so that it is not written over with older content; it does not wait for the rest of the queue.
void LetTheRecordGoFirst(const fs::path& file, bool waitForIt) {
  const Keeping& keeping = Forever<Keeping>();
  if (!keeping.IsRefetchable(file)) return;
  if (const auto handOver = keeping.HandOver()) handOver();
  if (waitForIt) Forever<Writer>().WaitFor({keeping.First(), file});
}

}  // namespace

bool Files::Write(const fs::path& file, std::string_view content) {
  LetTheRecordGoFirst(file, true);
  const Outcome outcome = Replace(file, content, {});
  if (outcome.error != 0) Log::Error(outcome.problem);
  return outcome.error == 0;
}

void Files::WriteLater(const fs::path& file, std::string content, const fs::path& backup) {
  LetTheRecordGoFirst(file, false);
  Forever<Writer>().Add(
      file, [content = std::move(content)]() mutable { return std::move(content); }, backup);
}

void Files::ComposeLater(const fs::path& file, std::function<std::string()> compose) {
  LetTheRecordGoFirst(file, false);
  Forever<Writer>().Add(file, std::move(compose), {});
}

bool Files::Flush(const fs::path& file) { return Forever<Writer>().Flush(file); }

int Files::WriteError(const fs::path& file) { return Forever<Writer>().ErrorOf(file); }

void Files::PutFirst(const fs::path& file, std::function<void()> handOver) {
  Forever<Keeping>().PutFirst(file, std::move(handOver));
}

void Files::AddRefetchable(const fs::path& fileOrFolder) { Forever<Keeping>().AddRefetchable(fileOrFolder); }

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
