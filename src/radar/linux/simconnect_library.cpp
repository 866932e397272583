// Linux runs only the tests, where the stand-in library lies beside the module.
#include "radar/simconnect_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace nimbrel {
namespace {

void* LoadSimConnect() {
    Dl_info module;
    if (!dladdr(reinterpret_cast<void*>(LoadSimConnect), &module)) return nullptr;
    const auto path = std::filesystem::path(module.dli_fname).replace_filename("SimConnect.so");
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

void* FindSimConnectFunction(const char* name) {
    static void* const library = LoadSimConnect();
    return library ? dlsym(library, name) : nullptr;
}

}  // namespace nimbrel
