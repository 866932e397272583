#pragma once

#include <filesystem>

// A DLL or shared object, which stays loaded for the rest of the process. Failures throw.
class SharedLibrary {
public:
    // The path has no extension.
    explicit SharedLibrary(std::filesystem::path path);

    void* Find(const char* name) const;

private:
    void* handle_;
};
