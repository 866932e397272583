#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A file or a folder of the NavData below `root`.
std::filesystem::path NavDataPath(const std::string& root, const std::string& name);

// One of the text files, read line by line.
class NavDataFile {
public:
    explicit NavDataFile(const std::filesystem::path& path);

    // True when the file could not be opened, or broke off before its end.
    bool HasFailed() const { return !stream_.is_open() || stream_.bad(); }

    // The next line without its LF or CR LF, valid until the next call. A Ctrl-Z ends the file.
    std::optional<std::string_view> ReadLine();

private:
    std::vector<char> streamBuffer_;
    std::ifstream stream_;
    std::string lineBuffer_;
};
