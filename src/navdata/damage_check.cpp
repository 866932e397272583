#include "navdata/damage_check.h"

#include <fstream>
#include <vector>

#include "navdb/sqlite_connection.h"
#include "platform/numbers.h"

namespace {

constexpr std::streamsize kBlockSize = 1 << 18;  // whole pages, whatever their size

std::string ReadPragma(SqliteConnection& connection, const std::string& name) {
    SqlStatement statement = connection.Prepare("PRAGMA " + name);
    return statement.Step() ? statement.Row().Text() : "";
}

// The first byte of an inner page or a leaf, of an index or a table.
bool BeginsTreePage(char byte) {
    return byte == 2 || byte == 5 || byte == 10 || byte == 13;
}

int64_t CountOtherPages(const std::filesystem::path& file, int32_t pageSize,
                        const std::stop_token& stop) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<char> block(kBlockSize);
    int64_t count = 0;
    while (stream && !stop.stop_requested()) {
        stream.read(block.data(), kBlockSize);
        for (std::streamsize page = 0; page < stream.gcount(); page += pageSize) {
            if (!BeginsTreePage(block[page])) ++count;
        }
    }
    return count;
}

}  // namespace

// SQLite's own check is too slow for every start. But nearly every page of a sound file belongs to
// a tree, save the first and the free ones, so it is asked only when there are more than those.
bool HasDamagedPages(SqliteConnection& connection, const std::filesystem::path& file,
                     const std::stop_token& stop) {
    const int32_t pageSize = ParseInt(ReadPragma(connection, "page_size"));
    const int64_t freePages = ParseInt(ReadPragma(connection, "freelist_count"));
    return CountOtherPages(file, pageSize, stop) > freePages + 1 &&
           ReadPragma(connection, "quick_check(1)") != "ok";
}
