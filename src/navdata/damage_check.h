#pragma once

#include <filesystem>
#include <stop_token>

class SqliteConnection;

// Whether pages of the connection's file have been overwritten. It takes one plain read of the
// file, which also spares the gauges' first queries the wait for the disk. Damage inside a page
// can pass; that shows when a query meets it.
bool HasDamagedPages(SqliteConnection& connection, const std::filesystem::path& file,
                     const std::stop_token& stop);
