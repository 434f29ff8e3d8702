#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SelectedTests() {
  std::vector<std::string> names;
  const auto& all = *testing::UnitTest::GetInstance();
  for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
    const auto& suite = *all.GetTestSuite(suiteIndex);
    for (int index = 0; index < suite.total_test_count(); ++index) {
      const auto& test = *suite.GetTestInfo(index);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

bool PassesAlone(const std::string& name) {
  std::string program = "/proc/self/exe", filter = "--gtest_filter=" + name, brief = "--gtest_brief=1";
  char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  return status == 0;
}

// The game has static state, so when several tests are selected each is run as a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override {
    const auto names = SelectedTests();
    if (names.size() < 2) return;
    std::size_t failed = 0;
    for (const auto& name : names) {
      if (PassesAlone(name)) continue;
      ++failed;
      std::cout << "FAILED " << name << std::endl;
    }
    std::cout << names.size() - failed << " passed, " << failed << " failed" << std::endl;
    _exit(failed == 0 ? 0 : 1);
  }
};

}  // namespace

// A library that FFmpeg pulls in keeps a block from its own start-up.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsrt"; }  // NOLINT

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
