#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// An empty current directory for as long as it lives.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_;
};

// Makes the file's folders too.
void WriteFile(const std::filesystem::path& path, std::string_view content);

// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);
