/*
 * Makes up airports with their runways and writes them as text. The airfields are first given
 * identifiers and positions, the hubs before the rest, and then by rank their size, name,
 * declination and runways. Courses on an airfield are magnetic: Move adds the declination to get a
 * true bearing, and Course takes it off again. The file is sorted by identifier, while the
 * caller's list keeps its order by rank.
 */
#include "bench/world/airfield.h"

#include <algorithm>
#include <set>

#include "bench/world/fields.h"
#include "bench/world/landmarks.h"
#include "bench/world/shares.h"
#include "geo/geodesy.h"

namespace {

constexpr double kFeetPerNm = 6076.12;
constexpr int kShortestIlsRunwayFeet = 8000;

std::string RunwayName(int heading, const char* side) {
    // Rounding can leave the range, as when 357 becomes 360, so the course is brought back into it
    // before the division. 184 gives 18.
    const int number = WholeCourse(std::round(heading / 10.0) * 10) / 10;
    return (number < 10 ? "0" : "") + std::to_string(number) + side;
}

// Strips come in parallel pairs, and each pair crosses the one before.
void AddRunways(Airfield& airfield, int strips, Dice& dice) {
    const int firstHeading = dice.Between(1, 180);
    for (int strip = 0; strip < strips; ++strip) {
        // Whole division: strips 0 and 1 share the first heading, and strips 2 and 3 lie 50
        // degrees further round.
        const int heading = firstHeading + strip / 2 * 50;
        const bool isRight = strip % 2 == 1;
        // With an odd number of strips the last has no partner, and so no letter.
        const bool isPaired = isRight || strip + 1 < strips;
        const int length = 100 * (strips > 1 ? dice.Between(60, 130) : dice.Between(20, 90));
        // The left strip runs through the airport's position, the right one 0.4 miles beside it.
        const PointLatLon middle = airfield.Move(airfield.Position, heading + 90, isRight * 0.4);
        for (const bool reverse : {false, true}) {
            const int course = WholeCourse(heading + reverse * 180);
            // Seen from the other end the sides change over: the right strip is R one way and L
            // the other.
            const char* side = isRight != reverse ? "R" : "L";
            airfield.Runways.push_back(
                {.Name = RunwayName(course, isPaired ? side : ""),
                 .Heading = course,
                 .LengthFeet = length,
                 .Threshold = airfield.Move(middle, course + 180, length / kFeetPerNm / 2)});
        }
    }
    std::ranges::sort(airfield.Runways, {}, &RunwayEnd::Name);
}

std::string RunwayLine(const RunwayEnd& runway, int elevation) {
    // Both ends have the strip's length, so either both get an ILS or neither does.
    const bool hasIls = runway.LengthFeet >= kShortestIlsRunwayFeet;
    // Runs from 108.1 to 111.9 in steps of 0.2, which keeps the odd tenths of localizer channels.
    // Heading 184 gives 108.9.
    const double frequency = hasIls ? 108.1 + 0.2 * (runway.Heading % 20) : 0;
    return Line("R", runway.Name, runway.Heading, runway.LengthFeet, 148, hasIls,
                FormatFixed(frequency, 3), hasIls ? runway.Heading : 0, runway.Threshold, elevation,
                "3.00", 50, 1, 0);
}

}  // namespace

PointLatLon Airfield::Move(PointLatLon from, double course, double distance) const {
    return PointLatLon::FromBearingDistance(from, course + Declination, distance);
}

double Airfield::Course(PointLatLon from, PointLatLon to) const {
    const double north = to.latitude - from.latitude;
    // Treats the earth as flat, which serves for the short distances round an airport. A degree of
    // longitude shrinks with the cosine of the latitude, to half at 60 degrees.
    const double east = SignedAngleDifference(to.longitude, from.longitude) *
                        std::cos(from.latitude * kRadiansPerDegree);
    return NormalizeCourse(std::atan2(east, north) * kDegreesPerRadian - Declination);
}

std::vector<Airfield> MakeAirfields(int airports, int runwayEnds, Atlas& atlas, Dice& dice) {
    std::vector<Airfield> airfields;
    std::set<std::string> taken;
    for (const Hub& hub : {kDepartureHub, kArrivalHub}) {
        airfields.push_back({.Identifier = hub.Identifier, .Position = hub.Position});
        taken.insert(hub.Identifier);
    }
    while (std::ssize(airfields) < airports) {
        const Place place = atlas.RandomPlace();
        const std::string identifier = place.Country[0] + dice.Spell("aaa");
        // The hubs' identifiers are in the set too. On a clash the place is dropped along with the
        // identifier, and both are drawn again.
        if (!taken.insert(identifier).second) continue;
        airfields.push_back({.Identifier = identifier, .Position = place.Position});
    }

    // Two ends make a strip, and each airport has one strip in any case, so only the rest is
    // shared out. 100 ends for 20 airports leave 50 - 20 = 30.
    const std::vector<int> extraStrips = SharesByRank(runwayEnds / 2 - airports, airports, 200);
    for (int rank = 0; rank < airports; ++rank) {
        Airfield& airfield = airfields[rank];
        airfield.Name = dice.Spell(extraStrips[rank] > 1 ? "cvccvcvc INTL" : "cvcvccvc");
        airfield.Elevation = dice.Below(dice.Percent(80) ? 1000 : 7000);
        // Must come before AddRunways, which places the thresholds through Move.
        airfield.Declination = Declination(airfield.Position, {});
        AddRunways(airfield, 1 + extraStrips[rank], dice);
    }
    return airfields;
}

std::string AirportsFile(std::vector<Airfield> airfields) {
    std::ranges::sort(airfields, {}, &Airfield::Identifier);
    std::string text = "X,2401,25JAN22FEB/24,2313,28DEC24JAN/24\n";
    for (const Airfield& airfield : airfields) {
        // Needs at least one runway, which MakeAirfields gives to every airport.
        const int longest =
            std::ranges::max(airfield.Runways, {}, &RunwayEnd::LengthFeet).LengthFeet;
        text += "\n" + Line("A", airfield.Identifier, airfield.Name, airfield.Position,
                            airfield.Elevation, 18000, 18000, longest, 0);
        for (const RunwayEnd& runway : airfield.Runways) {
            text += RunwayLine(runway, airfield.Elevation);
        }
    }
    return text;
}
