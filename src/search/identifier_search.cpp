/*
 * Finds navigation points by identifier or near a position, and publishes them one at a time
 * through properties. Both kinds of search run through Search, which gathers the points of the
 * selected tables in matches_ and publishes the first. To see another match, a gauge sets the
 * index and fires the trigger that runs PublishMatch. The cursor, position, range and limit are
 * read when a search runs, so they must be set before it.
 */
#include "search/identifier_search.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

#include "geo/geodesy.h"

namespace {

// Along a meridian. A range of 30 miles gives a half side of 30 / 60 / 2 = 0.25 degrees.
constexpr double kNauticalMilesPerDegree = 60;

constexpr PointTable kTablesInMatchOrder[] = {PointTable::Airports, PointTable::Ndbs,
                                              PointTable::Vors, PointTable::Waypoints};

// Points that are equally far, to six decimals in single precision, keep their order.
void SortMatchesByDistance(std::vector<AnyPoint>& points, PointLatLon centre) {
    // Only this copy is rounded; the query has already used the full values.
    centre = {static_cast<float>(centre.latitude), static_cast<float>(centre.longitude)};
    std::multimap<float, AnyPoint> byDistance;
    for (AnyPoint& point : points) {
        const float distance = DistanceNmHaversine(centre, AsCommonPoint(point).Position);
        // Rounding makes 0.1234561 and 0.1234564 the same key, and a multimap keeps equal keys in
        // the order of insertion.
        byDistance.emplace(static_cast<float>(ParseDouble(FormatFixed(distance, 6))),
                           std::move(point));
    }
    points.clear();
    for (auto& [distance, point] : byDistance) {
        points.push_back(std::move(point));
    }
}

}  // namespace

IdentifierSearch::IdentifierSearch(PropertyHandlers& handlers, PropertyRegistry& registry,
                                   SqliteDatabase& database)
    : registry_(registry),
      database_(database),
      completion_(handlers, registry,
                  {.Typed = prop::IcaoSearchSuggestIcao,
                   .Skip = prop::IcaoSearchSkipSuggestIcao,
                   .Clear = prop::IcaoSearchClearSuggestIcao},
                  [this](const std::string& typed) {
                      return CompleteIdentifier(database_, SelectedTables(), typed);
                  }) {
    handlers.OnSet(prop::IcaoSearchEnterChar, [this](const std::string& identifier) {
        Search([&](PointTable table) { return FindPoints(database_, table, identifier); });
    });
    handlers.OnTrigger(prop::IcaoSearchNearest,
                       [this] { Search([this](PointTable table) { return FindNearest(table); }); });
    handlers.OnTrigger(prop::IcaoSearchMatchedIcao, [this] { PublishMatch(); });
}

// The start cursor names the tables by their letters, in any order.
std::vector<PointTable> IdentifierSearch::SelectedTables() const {
    // Walking the tables rather than the cursor fixes the order of the matches and makes repeated
    // letters harmless. An empty cursor selects no table, so a search finds nothing.
    const std::string& cursor = registry_.Get(prop::IcaoSearchStartCursor);
    std::vector<PointTable> tables;
    std::ranges::copy_if(kTablesInMatchOrder, std::back_inserter(tables), [&](PointTable table) {
        return cursor.find(static_cast<char>(table)) != std::string::npos;
    });
    return tables;
}

std::vector<AnyPoint> IdentifierSearch::FindNearest(PointTable table) const {
    // The range is the whole side of the box from north to south, and the limit holds for each
    // table.
    const NearestQuery query{
        .Centre = {registry_.Get(prop::IcaoSearchLatitude),
                   registry_.Get(prop::IcaoSearchLongitude)},
        .HalfSide = registry_.Get(prop::IcaoSearchRange) / kNauticalMilesPerDegree / 2,
        .Limit = ToInt32(std::round(registry_.Get(prop::IcaoSearchLimit)))};
    std::vector<AnyPoint> points = FindNearestPoints(database_, table, query);
    // Each table is sorted by itself, so a distant airport still comes before a close NDB.
    if (registry_.Get(prop::IcaoSearchSort) != 0) SortMatchesByDistance(points, query.Centre);
    return points;
}

void IdentifierSearch::Search(const TableSearch& searchTable) {
    matches_.clear();
    for (const PointTable table : SelectedTables()) {
        std::ranges::move(searchTable(table), std::back_inserter(matches_));
    }
    // PublishMatch reads the index and the number back from the registry, so both are written
    // first.
    registry_.Set(prop::IcaoSearchMatchedIcao, 0);
    registry_.Set(prop::IcaoSearchMatchedIcaosNumber, static_cast<double>(matches_.size()));
    PublishMatch();
}

void IdentifierSearch::PublishMatch() {
    // The number of matches is shared by all gauges, and any of them may lower it.
    const int32_t index = registry_.GetIndex(prop::IcaoSearchMatchedIcao);
    // With five matches and the number lowered to 3, index 4 counts as no match. The number may
    // also exceed the size of matches_, hence the null test below.
    const bool counted = index < registry_.Get(prop::IcaoSearchMatchedIcaosNumber);
    const AnyPoint* found = counted ? GetAtOrNull(matches_, index) : nullptr;
    // Without a match a default point is published, so that the properties do not go on showing
    // the previous one.
    const AnyPoint match = found ? *found : AnyPoint();

    const CommonPoint& point = AsCommonPoint(match);
    registry_.Set(prop::IcaoSearchCurrentIcaoType, point.Type);
    registry_.Set(prop::IcaoSearchCurrentIcao, point.Identifier);
    registry_.Set(prop::IcaoSearchCurrentLatitude, point.Position.latitude);
    registry_.Set(prop::IcaoSearchCurrentLongitude, point.Position.longitude);
    registry_.Set(prop::IcaoSearchCurrentName, FieldOf(match, &Airport::Name, &Navaid::Name));
}
