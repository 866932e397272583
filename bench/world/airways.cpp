/*
 * Builds a network of airways and writes each one as a heading line with its segments below. The
 * trunk airways between the hubs come first, and random ones share the segments that are left. All
 * take their fixes from the atlas, which gives the same fix for positions in the same cell, so
 * different airways can meet.
 */
#include "bench/world/airways.h"

#include <algorithm>

#include "bench/world/fields.h"
#include "bench/world/landmarks.h"
#include "bench/world/shares.h"
#include "geo/geodesy.h"

namespace {

struct Airway {
    std::string Name;
    std::vector<Fix> Fixes;

    // An airway without fixes has -1, so its first fix brings it to 0 segments and not to 1.
    int Segments() const { return static_cast<int>(Fixes.size()) - 1; }

    // Two close positions can yield the same fix; dropping the repeat avoids a segment of no
    // length.
    void Extend(const Fix& fix) {
        if (Fixes.empty() || fix.Position != Fixes.back().Position) Fixes.push_back(fix);
    }
};

constexpr int kStepsPerTrunkAirway = 14;

std::vector<Airway> TrunkAirways(Atlas& atlas) {
    // The first and last three steps are left to the SID and the STAR.
    constexpr double kSteps = std::size(kTrunkAirways) * kStepsPerTrunkAirway + 6;
    std::vector<Airway> airways;
    int firstStep = 3;
    for (const char* name : kTrunkAirways) {
        Airway& airway = airways.emplace_back(Airway{.Name = name});
        // Both ends are included, so the first airway takes steps 3 to 17 and the second 17 to 31.
        // They join at the fix of the shared step.
        for (int step = firstStep; step <= firstStep + kStepsPerTrunkAirway; ++step) {
            airway.Extend(atlas.EnrouteFixNear(PointLatLon::Interpolate(
                step / kSteps, kDepartureHub.Position, kArrivalHub.Position)));
        }
        firstStep += kStepsPerTrunkAirway;
    }
    return airways;
}

Airway RandomAirway(int segments, Atlas& atlas, Dice& dice) {
    static constexpr const char* kPrefixes[] = {"A", "B", "G", "J",  "L",  "M",  "N",  "Q", "R",
                                                "T", "V", "W", "UA", "UL", "UM", "UN", "Y", "Z"};
    Airway airway{.Name = dice.Pick(kPrefixes)};
    airway.Name += std::to_string(dice.Between(1, 999));
    PointLatLon position = atlas.RandomPlace().Position;
    double course = dice.Uniform(0, 360);
    // Counts the segments made, not the steps taken, since Extend may drop a fix. The position
    // moves on either way, so the walk gets out of a cell it has already used.
    while (airway.Segments() < segments) {
        airway.Extend(atlas.EnrouteFixNear(position));
        course += dice.Uniform(-15, 15);
        position = PointLatLon::FromBearingDistance(position, course, dice.Uniform(15, 45));
    }
    return airway;
}

std::string AirwayLines(const Airway& airway) {
    std::string text = Line("A", airway.Name, airway.Segments());
    for (size_t i = 1; i < airway.Fixes.size(); ++i) {
        const Fix& from = airway.Fixes[i - 1];
        const Fix& to = airway.Fixes[i];
        // The first course is the one on arrival: the bearing back from the far end, turned round.
        // It can differ from the course at the start, because meridians converge and the
        // declination changes along the way.
        text += Line("S", from.Identifier, from.Position, to.Identifier, to.Position,
                     WholeCourse(MagneticCourse(to.Position, from.Position, {}) + 180),
                     WholeCourse(MagneticCourse(from.Position, to.Position, {})),
                     FormatFixed(DistanceNm(from.Position, to.Position), 2));
    }
    return text + "\n";
}

}  // namespace

std::string AirwaysFile(int airways, int segments, Atlas& atlas, Dice& dice) {
    std::vector<Airway> oneWay = TrunkAirways(atlas);
    const int trunks = static_cast<int>(oneWay.size());
    // The counts include both directions, so half of each is to be made.
    int otherSegments = segments / 2;
    for (const Airway& trunk : oneWay) {
        // Takes off what the trunks really have, which may be less than 14 each where a fix was
        // dropped.
        otherSegments -= trunk.Segments();
    }
    for (const int length : SharesByRank(otherSegments, airways / 2 - trunks, 200)) {
        oneWay.push_back(RandomAirway(length, atlas, dice));
    }
    // Random names can coincide; a stable sort leaves such airways in the order they were made.
    std::ranges::stable_sort(oneWay, {}, &Airway::Name);

    std::string text;
    for (Airway& airway : oneWay) {
        text += AirwayLines(airway);
        std::ranges::reverse(airway.Fixes);
        text += AirwayLines(airway);
    }
    return text;
}
