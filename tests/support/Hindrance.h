#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <vector>

namespace Fizzgrove {

// Ways in which a file that exists cannot be opened, though nothing in it is wrong.
enum class Hindrance { NoPermission, TooFewDescriptors };

// While it lasts, `files` cannot be opened: with no leave to read or write them, as for a user who does not own them
// (a process of root gives up its power to pass over that), or with every descriptor that the process may have in use.
class Hindered {
 public:
  Hindered(Hindrance hindrance, std::vector<std::filesystem::path> files);
  ~Hindered() { End(); }
  Hindered(const Hindered&) = delete;
  Hindered& operator=(const Hindered&) = delete;

  // Gives all back.
  void End();
  // The error that opening one of the files meets meanwhile.
  int Error() const;

 private:
  Hindrance hindrance_;
  std::vector<std::filesystem::path> files_;
  std::vector<int> taken_;
  rlimit limit_{};
  bool ended_ = false;
};

// Puts a disk of 64 KiB of its own on `folder`, in a mount namespace of this process's, so that nothing outside sees it
// and it goes with the process. It takes root.
void MountASmallDisk(const std::filesystem::path& folder);

}  // namespace Fizzgrove
