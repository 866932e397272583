/*
 * Finds values by prefix, ignoring case, over an index that sorts by bytes. Both searches seek to
 * a spelling of the literal prefix, look at the value found there and let NextSpelling work out
 * where to seek next. FindFirstWithPrefix walks on within a range until a value matches the whole
 * pattern, while FindSpellings reads one value per range and leaps on.
 */
#include "navdb/prefix_search.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "navdb/sqlite_database.h"
#include "platform/ascii.h"

namespace {

// The first spelling of `prefix`, which is in upper case, that sorts after a value that shares only
// its first `shared` characters.
std::optional<std::string> NextSpelling(const std::string& prefix, const std::string& value,
                                        size_t shared) {
    // The rightmost place comes first, as a change there is the smallest step. With the prefix
    // "KS", the value "Ka" leads to "Ks", but after "Kz" the K itself must move on, to "kS".
    // `shared` must be below the prefix's length.
    for (size_t at = shared + 1; at-- > 0;) {
        for (const char c : {prefix[at], ToLower(prefix[at])}) {
            // Compares as unsigned bytes, like the index, even where char is signed.
            if (std::char_traits<char>::lt(value[at], c)) {
                return value.substr(0, at) + c + prefix.substr(at + 1);
            }
        }
    }
    return std::nullopt;
}

// What comes before the first wildcard, in upper case.
std::string LiteralPrefix(std::string_view typed) {
    return UpperCased(std::string(typed.substr(0, typed.find_first_of("%_"))));
}

size_t SharedLength(const std::string& prefix, const std::string& value) {
    return std::ranges::mismatch(prefix, value, {}, {}, ToUpper).in1 - prefix.begin();
}

std::string SelectValuesFrom(IndexedColumn column) {
    const std::string name(column.Name);
    return "SELECT " + name + " FROM " + std::string(column.Table) + " WHERE " + name +
           " >= ? ORDER BY " + name;
}

}  // namespace

bool HasPrefix(const std::string& value, std::string_view typed) {
    return sqlite3_strlike((std::string(typed) + "%").c_str(), value.c_str(), 0) == 0;
}

std::optional<std::string> FindFirstWithPrefix(SqliteDatabase& database, IndexedColumn column,
                                               std::string_view typed) {
    const std::string sql = SelectValuesFrom(column);
    const std::string prefix = LiteralPrefix(typed);

    std::optional<std::string> found;
    std::optional<std::string> next = prefix;
    const auto visit = [&](SqlRow& row) {
        std::string value = row.Text();
        const size_t shared = SharedLength(prefix, value);
        if (shared < prefix.size()) {
            next = NextSpelling(prefix, value, shared);
            return false;
        }
        if (HasPrefix(value, typed)) found = std::move(value);
        return !found;
    };
    while (next) {
        // Emptied before the search, so that running out of rows ends the loop; only a visit that
        // leaves the range sets it again.
        const std::string from = *std::exchange(next, std::nullopt);
        database.ExecuteSelect(sql, {from}, visit);
        if (next <= from) break;  // also when a damaged index leads backwards
    }
    return found;
}

std::vector<std::string> FindSpellings(SqliteDatabase& database, IndexedColumn column,
                                       std::string_view typed) {
    const std::string prefix = LiteralPrefix(typed);
    // Nothing literal to seek by, so the whole index is the one range.
    if (prefix.empty()) return {prefix};

    const std::string sql = SelectValuesFrom(column);
    std::vector<std::string> spellings;
    for (std::optional<std::string> next = prefix; next;) {
        const std::optional<std::string> value = database.SelectFirst(sql, {*next}, &SqlRow::Text);
        if (value < next) break;  // the end of the index, or a damaged one
        const size_t shared = SharedLength(prefix, *value);
        if (shared == prefix.size()) spellings.push_back(value->substr(0, shared));
        // After a full match the last character is the one to move on: for "KS", the value "KSEA"
        // gives "Ks", past the rest of that range.
        next = NextSpelling(prefix, *value, std::min(shared, prefix.size() - 1));
    }
    return spellings;
}
