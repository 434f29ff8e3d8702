#include "engine/core/Libraries.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct Loading {
  std::mutex mutex;
  bool ended = false;
};

// Made once and never destroyed, so that a load on another thread can still ask it at the very end.
Loading& State() {
  static Loading* const state = new Loading;
  return *state;
}

// The end of the program runs it among the destructors of our own objects, before those of the libraries.
const struct EndOfLoading {
  EndOfLoading() { State(); }
  ~EndOfLoading() { Libraries::End(); }
} endOfLoading;

}  // namespace

void* Libraries::Open(const std::string& file) {
  Loading& loading = State();
  const std::scoped_lock lock(loading.mutex);
  if (loading.ended) throw std::runtime_error("Cannot load " + file + " as the program ends");
  void* const library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!library) throw std::runtime_error("Cannot load " + file);
  return library;
}

void* Libraries::Find(std::span<void* const> libraries, const char* name, std::string_view owner) {
  for (void* const library : libraries) {
    if (void* const function = dlsym(library, name)) return function;
  }
  throw std::runtime_error(std::string(owner) + " has no function " + name);
}

void Libraries::End() {
  Loading& loading = State();
  const std::scoped_lock lock(loading.mutex);
  loading.ended = true;
}

}  // namespace engine
