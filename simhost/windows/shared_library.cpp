/*
 * Loads a DLL by its path without the extension and looks up its exports, throwing on failure.
 */
#include "simhost/shared_library.h"

#include <windows.h>

#include <stdexcept>
#include <string>

// The path itself gains the .dll, so the error message names the full file.
SharedLibrary::SharedLibrary(std::filesystem::path path)
    : handle_(LoadLibraryW(path.concat(".dll").make_preferred().c_str())) {
    if (!handle_) {
        throw std::runtime_error("cannot load " + path.string() + ": error " +
                                 std::to_string(GetLastError()));
    }
}

void* SharedLibrary::Find(const char* name) const {
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(handle_), name);
    if (!address) throw std::runtime_error(std::string(name) + " is not exported");
    return reinterpret_cast<void*>(address);
}
