// A shared library for the end of a program to meet. When FIZZGROVE_LOADING_PIPE names a pipe, it takes a fifth of a
// second to load, and writes "s" to the pipe as its loading starts and "e" as it ends. As the libraries are unloaded at
// the end of the program, it calls what `fizzgroveAtUnload` points to.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern "C" {
void (*fizzgroveAtUnload)() = nullptr;  // NOLINT
}

namespace {

void Mark(int pipe, char mark) {
  if (write(pipe, &mark, 1) != 1) std::abort();
}

const struct SlowToLoad {
  SlowToLoad() {
    const char* const pipe = std::getenv("FIZZGROVE_LOADING_PIPE");
    if (!pipe) return;
    Mark(std::stoi(pipe), 's');
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Mark(std::stoi(pipe), 'e');
  }
} slowToLoad;

// Run with the destructors of the libraries, after those of the program's objects.
__attribute__((destructor)) void Unload() {
  if (fizzgroveAtUnload) fizzgroveAtUnload();
}

}  // namespace
