#include "navdb/navdata_file.h"

namespace {

constexpr size_t kStreamBufferSize = 16384;  // the default on Windows is 512 bytes

}  // namespace

NavDataFile::NavDataFile(const std::string& root, const std::string& name)
    : streamBuffer_(kStreamBufferSize) {
    stream_.rdbuf()->pubsetbuf(streamBuffer_.data(), kStreamBufferSize);
    stream_.open(root + "/Navigraph/NavData/" + name, std::ios::binary);
}

std::optional<std::string_view> NavDataFile::ReadLine() {
    if (!std::getline(stream_, lineBuffer_)) return std::nullopt;
    if (lineBuffer_.ends_with('\r')) lineBuffer_.pop_back();
    // Gauges and SQLite see C strings, so a zero byte ends the line.
    return lineBuffer_.c_str();
}
