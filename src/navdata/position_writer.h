#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geo/point_lat_lon.h"

class SqliteConnection;

// Fills an empty R*Tree of positions. Inserting the world's points one by one takes SQLite as long
// as all the rest of a build, so they are collected, packed into a finished tree, and written to
// the three ordinary tables in which SQLite keeps one. The layout of those is part of its file
// format, and its function rtreecheck() verifies them.
class PositionWriter {
public:
    // An entry of a node: a point's id or a child node's number, and its bounds.
    struct Cell {
        int32_t Id;
        float South, North, West, East;
    };

    PositionWriter(SqliteConnection& connection, std::string table)
        : connection_(connection), table_(std::move(table)) {}

    // Ids count from 1.
    void Append(PointLatLon position);

    // Once, after the last point.
    void Write();

private:
    SqliteConnection& connection_;
    std::string table_;
    std::vector<Cell> points_;
};
