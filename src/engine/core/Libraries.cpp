#include "engine/core/Libraries.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

void* Libraries::Open(const std::string& file) {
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

}  // namespace engine
