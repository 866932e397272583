/*
 * Loads shared objects with dlopen and finds their symbols, throwing dlerror's text on failure.
 */
#include "simhost/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

// RTLD_NOW makes an unresolved function fail here instead of at its first call.
SharedLibrary::SharedLibrary(std::filesystem::path path)
    : handle_(dlopen(path.concat(".so").c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Find(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(dlerror());
    return address;
}
