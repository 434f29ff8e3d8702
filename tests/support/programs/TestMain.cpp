#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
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
  // Results given by the flag alone are written by the runs of each test.
  std::string output = "--gtest_output=" + GTEST_FLAG_GET(output);
  char* arguments[] = {program.data(), filter.data(), brief.data(),
                       GTEST_FLAG_GET(output).empty() ? nullptr : output.data(), nullptr};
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

// Given a folder, as in GTEST_OUTPUT=xml:FOLDER/, the test library names the results file after the program when the
// run starts and writes it when the run ends, so that runs of one program side by side, a test each as ctest runs them,
// took the same name and wrote over one another. A run of a single test writes FOLDER/PROGRAM.SUITE.NAME.xml instead,
// each '/' of the name as '-'; ctest's listing of the tests, which inherits the variable, writes none. Must come before
// the flags are read, when the file is named.
void NameTheResultsAfterTheTest(int argc, char** argv) {
  std::string output = GTEST_FLAG_GET(output), filter = GTEST_FLAG_GET(filter);
  int outputArgument = 0;
  bool listing = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    const std::string value(argument.substr(argument.find('=') + 1));
    if (argument.starts_with("--gtest_output=")) {
      output = value;
      outputArgument = index;
    }
    if (argument.starts_with("--gtest_filter=")) filter = value;
    listing = listing || argument == "--gtest_list_tests";
  }
  const std::size_t colon = output.find(':');
  if (colon == std::string::npos || !output.ends_with('/')) return;
  if (listing && outputArgument == 0) {
    GTEST_FLAG_SET(output, "");
    return;
  }
  if (filter.empty() || filter.find_first_of("*?:-") != std::string::npos) return;
  std::replace(filter.begin(), filter.end(), '/', '-');
  output += std::filesystem::read_symlink("/proc/self/exe").filename().string() + '.' + filter + '.' +
            output.substr(0, colon);
  GTEST_FLAG_SET(output, output);
  if (outputArgument != 0) {
    static std::string argument;
    argument = "--gtest_output=" + output;
    argv[outputArgument] = argument.data();
  }
}

}  // namespace

// A library that FFmpeg pulls in keeps a block from its own start-up.
extern "C" const char* __lsan_default_suppressions() { return "leak:libsrt"; }  // NOLINT

int main(int argc, char** argv) {
  NameTheResultsAfterTheTest(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
