#include "radar/simconnect_library.h"

#include <windows.h>

#include <string>

#include "radar/windows/manifest_id.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // the linker's name for this module

namespace nimbrel {
namespace {

// While it exists, libraries are looked for in the side-by-side assembly that the module's manifest
// names. It has no effect when that assembly is not installed, nor in the 64-bit module, which has
// no manifest.
class ManifestScope {
public:
    ManifestScope() {
        auto* const module = reinterpret_cast<HMODULE>(&__ImageBase);
        std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
        GetModuleFileNameW(module, path.data(), UNICODE_STRING_MAX_CHARS);
        const ACTCTXW request = {
            .cbSize = sizeof(ACTCTXW),
            .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
            .lpSource = path.c_str(),
            .lpResourceName = MAKEINTRESOURCEW(SIMCONNECT_MANIFEST_ID),
            .hModule = module};
        context_ = CreateActCtxW(&request);
        active_ = context_ != INVALID_HANDLE_VALUE && ActivateActCtx(context_, &cookie_);
    }

    ~ManifestScope() {
        if (active_) DeactivateActCtx(0, cookie_);
        if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
    }

    ManifestScope(const ManifestScope&) = delete;
    ManifestScope& operator=(const ManifestScope&) = delete;

private:
    HANDLE context_;
    ULONG_PTR cookie_ = 0;
    bool active_;
};

HMODULE LoadSimConnect() {
    const ManifestScope scope;
    return LoadLibraryW(L"SimConnect.dll");
}

}  // namespace

void* FindSimConnectFunction(const char* name) {
    static const HMODULE library = LoadSimConnect();
    return library ? reinterpret_cast<void*>(GetProcAddress(library, name)) : nullptr;
}

}  // namespace nimbrel
