/*
 * Races two ways of finding points around a place, the gauge's search and the map query, against
 * plain SQL that cuts out a box and sorts by distance. Both rows share one centre, which
 * DensestAirspace takes from the data, and one yardstick, SelectNearest, which goes through
 * kLayers and joins the identifiers of each layer. A row counts as correct only if the yardstick
 * found something and both lists agree in content and order, so the order of kLayers matters.
 */
#include <cmath>

#include "bench/database/rows.h"
#include "geo/angles.h"
#include "navdb/point_queries.h"
#include "platform/numbers.h"

namespace {

// Name also gives the box table, by adding "Position". Both column lists are appended to a fixed
// SELECT list, so they start with a comma or are empty.
struct Layer {
    PointTable Table;
    std::string Name;
    std::string SearchColumns;
    std::string MapColumns;
};

constexpr char kNavaidColumns[] =
    ", Name, Frequency, HasDme, Range, Elevation, CountryCode, ExcludeFromAutoTune";

// In the order in which a search shows its matches.
const Layer kLayers[] = {
    {PointTable::Airports, "Airport",
     ", Name, Elevation, TransitionAltitude, TransitionLevel, LongestRunway", ""},
    {PointTable::Ndbs, "Ndb", kNavaidColumns, ", HasDme"},
    {PointTable::Vors, "Vor", kNavaidColumns, ", HasDme"},
    {PointTable::Waypoints, "Waypoint", ", CountryCode", ""}};

// The middle of the square degree with the most waypoints.
PointLatLon DensestAirspace(PlainDatabase& plain) {
    // Rounding makes squares centred on whole degrees: latitudes from about 49.5 to 50.5 count as
    // 50, so the rounded pair is itself the middle.
    const std::string squares =
        "SELECT round(Latitude), round(Longitude) FROM Waypoint GROUP BY 1, 2 ORDER BY count(*) "
        "DESC"
        " LIMIT 1";
    return {ParseDouble(plain.SelectOne({squares, {}, 0})),
            ParseDouble(plain.SelectOne({squares, {}, 1}))};
}

// The densest airspace lies far from 180° and the poles, so its box is one.
Texts SelectNearest(PlainDatabase& plain, std::string Layer::*columns, const NearestQuery& query) {
    const auto [latitude, longitude] = query.Centre;
    const double scale = std::cos(latitude * kRadiansPerDegree);
    // Meridians converge, so the box needs more degrees of longitude than of latitude. At latitude
    // 60 the scale is 0.5, and a half side of 1 degree becomes about 2.
    const double halfSideInLongitude =
        std::asin(std::sin(query.HalfSide * kRadiansPerDegree) / scale) * kDegreesPerRadian;
    Texts identifiers;
    for (const Layer& layer : kLayers) {
        // The distance adds both offsets instead of taking the great circle: at latitude 60, 0.1
        // degrees north and 0.2 east give 0.1 + 0.5 * 0.2 = 0.2. In the position table X is
        // latitude and Y longitude. The limit holds for each layer, not for the whole list.
        const Texts found = plain.Select(
            {"SELECT Identifier, Id, PointType, Latitude, Longitude" + layer.*columns +
             ", (abs(Latitude - " + FormatFixed(latitude) + ") + " + FormatFixed(scale, 17) +
             " * abs(Longitude - " + FormatFixed(longitude) + ")) AS distance FROM " + layer.Name +
             " WHERE Id IN (SELECT Id FROM " + layer.Name +
             "Position WHERE minX >= " + FormatFixed(latitude - query.HalfSide) +
             " AND maxX <= " + FormatFixed(latitude + query.HalfSide) +
             " AND minY >= " + FormatFixed(longitude - halfSideInLongitude) +
             " AND maxY <= " + FormatFixed(longitude + halfSideInLongitude) +
             ") ORDER BY distance LIMIT " + std::to_string(query.Limit)});
        identifiers.insert(identifiers.end(), found.begin(), found.end());
    }
    return identifiers;
}

// With the range and the limit that a gauge finds set.
void AddSearchRow(Table& table, Contestants& contestants, PointLatLon centre) {
    Gauge& gauge = contestants.Module.Panel();
    gauge.Set("IcaoSearchLatitude", centre.latitude);
    gauge.Set("IcaoSearchLongitude", centre.longitude);
    // The range is the full side in nautical miles, 60 to a degree: 30 would give a half side of
    // 0.25 degrees.
    const NearestQuery query{.Centre = centre,
                             .HalfSide = gauge.Number("IcaoSearchRange") / 60 / 2,
                             .Limit = ToInt32(gauge.Number("IcaoSearchLimit"))};
    Texts expected;
    const Timing timing = Race(
        kQueryRounds, [&] { gauge.Set("IcaoSearchNearest", 1); },
        [&] { expected = SelectNearest(contestants.Plain, &Layer::SearchColumns, query); });
    const Texts matches = contestants.Module.Read(
        {"IcaoSearchMatchedIcaosNumber", "IcaoSearchMatchedIcao", "IcaoSearchCurrentIcao"});
    table.AddTiming("nearest search", timing, 1, !expected.empty() && matches == expected);
}

// What a map with a range of 40 NM asks for.
void AddMapRow(Table& table, Contestants& contestants, PointLatLon centre) {
    const NearestQuery query{.Centre = centre, .HalfSide = 2 * 40 / 60.0, .Limit = 1000};
    Texts found;
    Texts expected;
    const auto find = [&] {
        // The lambda runs once a round, and without this the rounds would pile up.
        found.clear();
        for (const Layer& layer : kLayers) {
            for (MapPoint& point : FindNearestMapPoints(contestants.Queries, layer.Table, query)) {
                found.push_back(std::move(point.Identifier));
            }
        }
    };
    const Timing timing = Race(kQueryRounds, find, [&] {
        expected = SelectNearest(contestants.Plain, &Layer::MapColumns, query);
    });
    table.AddTiming("map query", timing, 1, !expected.empty() && found == expected);
}

}  // namespace

void AddNearestRows(Table& table, Contestants& contestants) {
    const PointLatLon centre = DensestAirspace(contestants.Plain);
    AddSearchRow(table, contestants, centre);
    AddMapRow(table, contestants, centre);
}
