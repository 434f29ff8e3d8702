#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// Libraries that the game loads only once it needs them.
namespace Libraries {

// Opens a shared library by its file name, or throws "Cannot load <file>".
void* Open(const std::string& file);

// The function of that name from the first of the libraries that has it, or a throw that names `owner` and the
// function.
void* Find(std::span<void* const> libraries, const char* name, std::string_view owner);

// Waits for a library that is being opened and makes every later `Open` throw. The end of the program calls it before
// the libraries' destructors run: a library opened after those would run its dependencies' constructors a second
// time, and some of them abort on that (a video that opens as the game quits loads such a dependency).
void End();

}  // namespace Libraries

}  // namespace engine
