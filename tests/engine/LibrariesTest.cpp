#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Libraries.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

int marks = -1;

void Mark(char mark) {
  if (write(marks, &mark, 1) != 1) std::abort();
}

// Whether a library can still be opened: "l" for loaded, "r" for refused.
void TryToOpen() {
  try {
    Libraries::Open("libz.so.1");
    Mark('l');
  } catch (const std::runtime_error& error) {
    Mark(std::string(error.what()) == "Cannot load libz.so.1 as the program ends" ? 'r' : '?');
  }
}

// Runs `play` in a child, and gives back the marks that were written with the child's exit code after them.
std::string InChild(const std::function<void()>& play) {
  std::array<int, 2> pipe{};
  EXPECT_EQ(::pipe(pipe.data()), 0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    marks = pipe[1];
    play();
    _exit(0);
  }
  close(pipe[1]);
  int status = -1;
  waitpid(child, &status, 0);
  std::string written;
  for (char mark = 0; read(pipe[0], &mark, 1) == 1;) written += mark;
  close(pipe[0]);
  return written + " " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

TEST(Libraries, NoneOpensOnceTheProgramEndsAndTheEndWaitsForOneUnderWay) {
  // The libraries' destructors run at the very end; from there, opening one would run constructors a second time.
  EXPECT_EQ(InChild([] {
              void* const library = Libraries::Open(FIZZGROVE_SLOW_LIBRARY);
              *static_cast<void (**)()>(dlsym(library, "fizzgroveAtUnload")) = TryToOpen;
              std::exit(0);
            }),
            "r 0");

  // A library that is being opened on another thread as the end comes is loaded whole before the end goes on.
  EXPECT_EQ(InChild([] {
              std::array<int, 2> loading{};
              if (::pipe(loading.data()) != 0) std::abort();
              setenv("FIZZGROVE_LOADING_PIPE", std::to_string(loading[1]).c_str(), 1);
              std::thread([] { Libraries::Open(FIZZGROVE_SLOW_LIBRARY); }).detach();
              char mark = 0;
              if (read(loading[0], &mark, 1) != 1 || mark != 's') std::abort();
              Libraries::End();
              fcntl(loading[0], F_SETFL, O_NONBLOCK);
              if (read(loading[0], &mark, 1) == 1) Mark(mark);
              TryToOpen();
            }),
            "er 0");
}

}  // namespace
}  // namespace Fizzgrove
