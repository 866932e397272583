#include "navdata/navdata_file.h"

#include "platform/utf8_path.h"

namespace {

constexpr size_t kStreamBufferSize = 16384;  // the default on Windows is 512 bytes
constexpr char kEndOfText = 0x1A;            // Ctrl-Z

}  // namespace

std::filesystem::path NavDataPath(const std::string& root, const std::string& name) {
    return Utf8Path(root + "/Navigraph/NavData/" + name);
}

NavDataFile::NavDataFile(const std::filesystem::path& path) : streamBuffer_(kStreamBufferSize) {
    stream_.rdbuf()->pubsetbuf(streamBuffer_.data(), kStreamBufferSize);
    stream_.open(path, std::ios::binary);
}

std::optional<std::string_view> NavDataFile::ReadLine() {
    if (!std::getline(stream_, lineBuffer_)) return std::nullopt;
    if (const size_t end = lineBuffer_.find(kEndOfText); end != std::string::npos) {
        lineBuffer_.resize(end);
        stream_.setstate(std::ios::eofbit);
    }
    if (lineBuffer_.ends_with('\r')) lineBuffer_.pop_back();
    // Gauges and SQLite see C strings, so a zero byte ends the line.
    return lineBuffer_.c_str();
}
