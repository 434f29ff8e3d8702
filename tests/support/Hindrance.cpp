/*
 * Makes files impossible to open while a `Hindered` object lasts, and puts a tiny tmpfs over a
 * folder. The constructor applies one of two hindrances, and End, which the destructor calls too,
 * undoes that same one, so both switch on the same stored kind.
 */
#include "support/Hindrance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace Fizzgrove {
namespace {

// The powers to read and write any file, whoever owns it, on (true) or off.
void PassOverPermissions(bool pass) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> powers{};
  if (syscall(SYS_capget, &header, powers.data()) != 0) return;
  // The sets are arrays of 32-bit words: CAP_DAC_READ_SEARCH, number 2, is bit 2 of word 0.
  for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    auto& effective = powers[power / 32].effective;
    const auto bit = 1u << (power % 32);
    // Only the effective set changes. A power stays permitted while it is off, and that is what
    // lets End raise it again; one that was never permitted stays off.
    effective = pass ? effective | (powers[power / 32].permitted & bit) : effective & ~bit;
  }
  syscall(SYS_capset, &header, powers.data());
}

}  // namespace

Hindered::Hindered(Hindrance hindrance, std::vector<std::filesystem::path> files)
    : hindrance_(hindrance), files_(std::move(files)) {
  switch (hindrance_) {
    case Hindrance::NoPermission:
      for (const auto& file : files_) chmod(file.c_str(), 0);
      PassOverPermissions(false);
      break;
    case Hindrance::TooFewDescriptors: {
      // A low limit first, so that taking all that is left costs little.
      getrlimit(RLIMIT_NOFILE, &limit_);
      const rlimit low{std::min<rlim_t>(limit_.rlim_cur, 256), limit_.rlim_max};
      setrlimit(RLIMIT_NOFILE, &low);
      for (int taken; (taken = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(taken);
      break;
    }
  }
}

void Hindered::End() {
  // The destructor comes here again after an explicit End, and must not close descriptor numbers
  // that may since belong to others.
  if (std::exchange(ended_, true)) return;
  switch (hindrance_) {
    case Hindrance::NoPermission:
      PassOverPermissions(true);
      for (const auto& file : files_) chmod(file.c_str(), 0644);
      break;
    case Hindrance::TooFewDescriptors:
      for (const int taken : taken_) close(taken);
      setrlimit(RLIMIT_NOFILE, &limit_);
      break;
  }
}

int Hindered::Error() const { return hindrance_ == Hindrance::NoPermission ? EACCES : EMFILE; }

void MountASmallDisk(const std::filesystem::path& folder) {
  ASSERT_EQ(unshare(CLONE_NEWNS), 0) << strerror(errno);
  // The new namespace inherits how mounts propagate, so without this step the tmpfs could also
  // appear outside.
  ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << strerror(errno);
  ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0) << strerror(errno);
}

}  // namespace Fizzgrove
