/*
 * Packs the collected points into R*Tree nodes from the leaves upwards and writes them straight
 * into SQLite's own tables. Append only gathers cells. Write sorts a level into tiles, stores each
 * tile as a node, and makes the bounds around each tile a cell of the level above, until the cells
 * that remain fit into the root.
 */
#include "navdata/position_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "navdata/table_writer.h"

namespace {

using Cell = PositionWriter::Cell;

constexpr int32_t kRootNode = 1;
// The header is a depth and a count of 2 bytes each. A cell is an id of 8 bytes and four bounds of
// 4 bytes, as EncodeNode writes them.
constexpr size_t kNodeHeaderSize = 4;
constexpr size_t kCellSize = 24;

// Bounds are kept in single precision. This rounds outwards exactly as SQLite does.
float RoundDown(double value) {
    constexpr double kStep = 1.0 / (1 << 23);
    const auto nearest = static_cast<float>(value);
    // The value 0.1 falls between two floats: rounded down it gives about 0.0999999866 and rounded
    // up about 0.1000000015, so the bounds enclose the point. 0.5 is exact and stays as it is in
    // both.
    return nearest > value ? static_cast<float>(value * (value < 0 ? 1 + kStep : 1 - kStep))
                           : nearest;
}

float RoundUp(double value) {
    return -RoundDown(-value);
}

void AppendBigEndian(std::string& bytes, uint64_t value, int size) {
    while (size-- > 0) {
        bytes += static_cast<char>(value >> (8 * size));
    }
}

// Calls `visit` for each run of `size` cells; the last can be shorter.
template <typename Visit>
void ForEachRun(std::span<Cell> cells, size_t size, Visit visit) {
    for (size_t first = 0; first < cells.size(); first += size) {
        visit(cells.subspan(first, std::min(size, cells.size() - first)));
    }
}

// Sort-tile-recursive packing: bands of latitude, each sorted from west to east, so that every run
// of `capacity` cells is a compact tile.
void SortIntoTiles(std::span<Cell> cells, size_t capacity) {
    // 10,000 cells at a capacity of 51 give 15 tiles to a band, which is 765 cells. Because a full
    // band is a whole number of tiles, the runs that Write cuts never straddle two bands.
    const auto tilesPerBand = static_cast<size_t>(std::sqrt(cells.size() / capacity)) + 1;
    std::ranges::sort(cells, {}, &Cell::South);
    ForEachRun(cells, tilesPerBand * capacity,
               [](std::span<Cell> band) { std::ranges::sort(band, {}, &Cell::West); });
}

Cell Enclose(int32_t id, std::span<const Cell> cells) {
    return {id, std::ranges::min(cells, {}, &Cell::South).South,
            std::ranges::max(cells, {}, &Cell::North).North,
            std::ranges::min(cells, {}, &Cell::West).West,
            std::ranges::max(cells, {}, &Cell::East).East};
}

// Only the root states the depth of the tree.
std::string EncodeNode(std::span<const Cell> cells, int depth, size_t nodeSize) {
    std::string bytes;
    AppendBigEndian(bytes, depth, 2);
    AppendBigEndian(bytes, cells.size(), 2);
    for (const Cell& cell : cells) {
        AppendBigEndian(bytes, cell.Id, 8);
        for (const float bound : {cell.South, cell.North, cell.West, cell.East}) {
            AppendBigEndian(bytes, std::bit_cast<uint32_t>(bound), 4);
        }
    }
    // Fills the unused rest with zero bytes, since every node is stored at full size.
    bytes.resize(nodeSize);
    return bytes;
}

// SQLite has chosen it when it made the empty root.
size_t ReadNodeSize(SqliteConnection& connection, const std::string& table) {
    SqlStatement root = connection.Prepare("SELECT length(data) FROM " + table + "_node");
    root.Step();
    return root.Row().Int();
}

}  // namespace

void PositionWriter::Append(PointLatLon position) {
    points_.push_back({static_cast<int32_t>(points_.size() + 1), RoundDown(position.latitude),
                       RoundUp(position.latitude), RoundDown(position.longitude),
                       RoundUp(position.longitude)});
}

void PositionWriter::Write() {
    const size_t nodeSize = ReadNodeSize(connection_, table_);
    const size_t capacity = (nodeSize - kNodeHeaderSize) / kCellSize;
    // REPLACE, because the empty root already exists as node 1. The cast stores a blob whatever
    // type the string is bound as.
    SqlStatement writeNode =
        connection_.Prepare("REPLACE INTO " + table_ + "_node VALUES (?, CAST(? AS BLOB))");
    TableWriter parents(connection_, table_ + "_parent");
    // Sized before points_ is emptied below. The tiles scatter the ids, so the leaves are noted
    // here and written in the order of the ids at the end.
    std::vector<int32_t> leafOfPoint(points_.size());

    int depth = 0;
    const auto addNode = [&](int32_t node, std::span<const Cell> cells) {
        const std::string bytes = EncodeNode(cells, node == kRootNode ? depth : 0, nodeSize);
        writeNode.Run(std::array<SqlValue, 2>{node, bytes});
        for (const Cell& cell : cells) {
            if (depth == 0) {
                leafOfPoint[cell.Id - 1] = node;
            } else {
                parents.Insert(std::array<SqlValue, 2>{cell.Id, node});
            }
        }
    };

    std::vector<Cell> level = std::exchange(points_, {});
    // With 51 cells to a node, 10,000 points fill the leaves 2 to 198. Their 197 cells go into
    // nodes 199 to 202, and the root gets four cells and depth 2. Up to 51 points skip the loop,
    // and the root itself is the leaf.
    for (int32_t node = kRootNode; level.size() > capacity; ++depth) {
        std::vector<Cell> above;
        SortIntoTiles(level, capacity);
        ForEachRun(level, capacity, [&](std::span<const Cell> tile) {
            addNode(++node, tile);
            above.push_back(Enclose(node, tile));
        });
        level = std::move(above);
    }
    addNode(kRootNode, level);
    parents.Flush();

    TableWriter leaves(connection_, table_ + "_rowid");
    for (const int32_t leaf : leafOfPoint) {
        leaves.Append({leaf});
    }
    leaves.Flush();
}
