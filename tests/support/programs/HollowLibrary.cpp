// A shared library with a given name and not one function, for the runs that must find a library unusable.
extern "C" {
int fizzgroveHollowLibrary = 0;  // NOLINT
}
