/*
 * Lays out the made-up world and collects its waypoint and navaid lines. Cities are scattered over
 * weighted regions, and random places are then drawn round the cities. A grid holds at most one
 * en-route fix for each cell, either a VOR or a waypoint made on demand. The fill methods only top
 * up to a total, so they belong after the calls that add particular fixes. As all draws come from
 * one set of dice, the order of calls shapes the world.
 */
#include "bench/world/atlas.h"

#include <algorithm>

#include "bench/world/fields.h"
#include "geo/geodesy.h"

namespace {

struct Region {
    const char* Country;
    PointLatLon Centre;
    double RadiusNm;
    int Weight;
};

// The weights add up to 100, so a weight of 17 stands for about 204 of the 1,200 cities.
constexpr Region kRegions[] = {
    {"K6", {39, -80}, 450, 17},  {"K4", {36, -96}, 550, 13}, {"K2", {39, -116}, 500, 8},
    {"CY", {54, -100}, 900, 6},  {"PA", {62, -152}, 400, 2}, {"MM", {20, -96}, 700, 4},
    {"SB", {-17, -52}, 1000, 9}, {"ED", {51, 6}, 400, 10},   {"LI", {42, 16}, 600, 5},
    {"UU", {55, 50}, 900, 3},    {"OE", {27, 48}, 600, 2},   {"FZ", {-4, 24}, 1400, 5},
    {"VI", {22, 79}, 600, 2},    {"ZS", {31, 113}, 700, 3},  {"RJ", {36, 137}, 350, 2},
    {"WI", {1, 112}, 900, 3},    {"YM", {-28, 141}, 900, 5}, {"NZ", {-38, 172}, 200, 1},
};

constexpr int kCities = 1200;
constexpr double kCellsPerDegree = 2.5;

// `crowding` above 0.5 draws the points towards the centre.
PointLatLon Scatter(Dice& dice, PointLatLon centre, double radius, double crowding) {
    const double bearing = dice.Uniform(0, 360);
    // A power of 0.5 spreads the points evenly over the area. A power of 1 puts half of them
    // within half the radius, which is only a quarter of the area.
    const double distance = radius * std::pow(dice.Uniform(0, 1), crowding);
    return PointLatLon::FromBearingDistance(centre, bearing, distance);
}

std::pair<int, int> CellOf(PointLatLon position) {
    // A row is 0.4 degrees, or 24 miles, high. The columns are narrowed by the latitude of the row
    // and not of the position, so that all positions in a row share the same columns. At 60
    // degrees a column spans 0.8 degrees of longitude, again 24 miles.
    const double row = std::round(position.latitude * kCellsPerDegree);
    const double narrowing = std::cos(row / kCellsPerDegree * kRadiansPerDegree);
    return {ToInt32(row), ToInt32(std::round(position.longitude * narrowing * kCellsPerDegree))};
}

std::string SortedFile(std::vector<std::string> lines) {
    std::ranges::sort(lines);
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

}  // namespace

Atlas::Atlas(Dice& dice) : dice_(dice) {
    for (int i = 0; i < kCities; ++i) {
        const Region& region = dice_.PickWeighted(kRegions);
        cities_.push_back(Scatter(dice_, region.Centre, region.RadiusNm, 0.5));
    }
}

Place Atlas::RandomPlace() {
    const PointLatLon position = Scatter(dice_, dice_.Pick(cities_), 130, 1);
    return {position, CountryAt(position)};
}

std::string Atlas::CountryAt(PointLatLon position) const {
    // The distance to the region's rim, negative inside. Where regions overlap, the deeper one
    // wins: 700 miles from a centre with radius 900 gives -200, which beats 500 miles from one
    // with radius 550, at -50.
    const auto remoteness = [&](const Region& region) {
        return DistanceNm(position, region.Centre) - region.RadiusNm;
    };
    return std::ranges::min(kRegions, {}, remoteness).Country;
}

Fix Atlas::AddWaypoint(PointLatLon position) {
    static constexpr const char* kPatterns[] = {"cvcvc", "vccvc", "cvccv", "ccvcc", "cvvcc"};
    return AddWaypoint(dice_.Spell(dice_.Pick(kPatterns)), position);
}

Fix Atlas::AddWaypoint(std::string identifier, PointLatLon position) {
    const std::string country = dice_.Percent(3) ? kAbsent : CountryAt(position);
    waypointLines_.push_back(Line(identifier, position, country));
    return {std::move(identifier), position};
}

Fix Atlas::AddNavaid(Beacon kind, const std::string& identifier, PointLatLon position) {
    const bool vor = kind == Beacon::Vor;
    const std::string name = dice_.Spell("cvccvcvc");
    // VORs get MHz in steps of 0.05 from 108, the others whole kHz.
    const double frequency = vor ? 108 + 0.05 * dice_.Below(200) : dice_.Between(190, 535);
    const bool hasDme = dice_.Percent(vor ? 90 : 30);
    const int elevation = dice_.Below(3000);
    navaidLines_.push_back(Line(identifier, name, FormatFixed(frequency, 3), vor, hasDme,
                                vor ? 130 : 50, position, elevation, CountryAt(position), 0));
    Fix fix{identifier, position};
    if (vor) {
        ++vors_;
        // Does nothing when the cell already has a fix, so fixes that airways have taken from the
        // grid stay the same.
        enrouteFixes_.emplace(CellOf(position), fix);
    }
    return fix;
}

Fix Atlas::EnrouteFixNear(PointLatLon position) {
    // Finds or reserves the cell in one lookup. A new cell holds an empty fix until the next line
    // fills it; later positions in that cell get this fix, however near they are to another.
    const auto [cell, isNew] = enrouteFixes_.try_emplace(CellOf(position));
    if (isNew) cell->second = AddWaypoint(position);
    return cell->second;
}

void Atlas::FillNavaids(int vors, int all) {
    while (std::ssize(navaidLines_) < all) {
        // Repeats count towards `all` but not towards `vors_`, so they wait until there are enough
        // VORs.
        if (vors_ >= vors && dice_.Percent(1)) {  // real files repeat a line now and then
            navaidLines_.push_back(navaidLines_.back());
            continue;
        }
        const PointLatLon position = RandomPlace().Position;
        AddNavaid(vors_ < vors ? Beacon::Vor : Beacon::Ndb, dice_.Spell("aaa"), position);
    }
}

void Atlas::FillWaypoints(int all) {
    // Waypoints made earlier, as for airways, count as well; if there are already enough, none is
    // added.
    while (std::ssize(waypointLines_) < all) {
        AddWaypoint(RandomPlace().Position);
    }
}

std::string Atlas::NavaidsFile() const {
    // Sorts a copy, because FillNavaids relies on the last line being the one added last.
    return SortedFile(navaidLines_);
}

std::string Atlas::WaypointsFile() const {
    return SortedFile(waypointLines_);
}
