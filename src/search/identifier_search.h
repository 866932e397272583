#pragma once

#include <vector>

#include "navdb/point_queries.h"
#include "search/completion.h"

// "IcaoSearch...": one gauge's search for airports, navaids and waypoints, by identifier or around
// a position.
class IdentifierSearch : PropertyFamily {
public:
    IdentifierSearch(PropertyHandlers& handlers, PropertyRegistry& registry,
                     SqliteDatabase& database);

    // What the last search found: airports, then NDBs, then VORs, then waypoints.
    const std::vector<AnyPoint>& MatchedIcaos() const { return matches_; }

private:
    using TableSearch = std::function<std::vector<AnyPoint>(PointTable)>;

    std::vector<PointTable> SelectedTables() const;
    std::vector<AnyPoint> FindNearest(PointTable table) const;
    void Search(const TableSearch& searchTable);
    void PublishMatch();

    PropertyRegistry& registry_;
    SqliteDatabase& database_;
    Completion completion_;
    std::vector<AnyPoint> matches_;
};
