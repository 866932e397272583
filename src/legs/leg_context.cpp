/*
 * Gives the legs their geometry, their navaid lookups and their error reports, all from one set of
 * settings. Courses come in and go out as magnetic, and are converted with the declination at the
 * point where the line starts. Lookups take candidate positions from the database and keep the
 * first real one within range. What cannot be found comes back as an empty optional, so callers
 * choose between a fallback and a report.
 */
#include "legs/leg_context.h"

#include "legs/real_position.h"
#include "navdb/leg_queries.h"
#include "properties/diagnostics.h"

namespace {

// Beyond the range of any station that a procedure could be flown by.
constexpr double kNavaidReachNm = 300;
constexpr double kArcCenterToleranceNm = 20;

// The order of the positions decides, not their distance: with candidates 10 nm and then 3 nm
// away, both in range, the first is returned.
std::optional<PointLatLon> FirstWithin(const std::vector<PointLatLon>& positions,
                                       PointLatLon reference, double distance) {
    for (const PointLatLon position : positions) {
        if (IfReal(position) && DistanceNm(reference, position) <= distance) return position;
    }
    return std::nullopt;
}

std::string_view Describe(LegProblem problem) {
    switch (problem) {
        case LegProblem::NoPreviousPoint: return "prev waypoint without coordinates";
        case LegProblem::NoPreviousTrack: return "prev waypoint without coordinates / direction";
        case LegProblem::NoNeighbourTrack:
            return "prev or next waypoint without coordinates/direction";
        case LegProblem::NowhereToStart: return "no prev point";
        case LegProblem::NoIntersection: break;
    }
    // Reached through the break above. Without a default case, compilers can warn when a new
    // problem has no text.
    return "no intersection";
}

}  // namespace

// Declination is subtracted to go from true to magnetic: a true bearing of 5 with a declination of
// 10 gives -5, which is normalized to 355.
double LegContext::Bearing(PointLatLon from, PointLatLon to) const {
    return NormalizeCourse(TrueBearing(from, to) - Declination(from, settings_.Magnetic));
}

PointLatLon LegContext::Project(PointLatLon from, double course, double distance) const {
    return PointLatLon::FromMagneticCourse(from, course, distance, settings_.Magnetic);
}

// IfReal drops a result that is no real position, so callers need only test for an empty one.
std::optional<PointLatLon> LegContext::Intersect(Radial first, Radial second) const {
    return IfReal(RadialIntersectionMagnetic(first, second, settings_.MaxIntersectionDistance,
                                             settings_.Magnetic));
}

std::optional<PointLatLon> LegContext::ReachDme(Radial track, std::optional<PointLatLon> station,
                                                double distance) const {
    if (!station) return std::nullopt;
    // Here declination is added, the reverse of Bearing, because the steps below work with true
    // bearings: magnetic 90 with a declination of 10 becomes 100. The track is passed by value, so
    // the caller's course does not change.
    track.Course += Declination(track.Origin, settings_.Magnetic);
    const std::optional<double> length = DistanceToCircle(track, *station, distance);
    if (!length) return std::nullopt;
    return PointLatLon::FromBearingDistance(track.Origin, track.Course, *length);
}

double LegContext::ClimbDistance(double fromAltitude, double toAltitude) const {
    return DistanceForAltitudeChange(fromAltitude, toAltitude, settings_.Speed,
                                     settings_.VerticalSpeed);
}

std::optional<PointLatLon> LegContext::FindNavaid(LegCode code, const std::string& identifier,
                                                  std::optional<PointLatLon> fix) const {
    const std::optional<PointLatLon> navaid = FindNavaidSilently(identifier, fix);
    if (!navaid) ReportNotFound(code, identifier);
    return navaid;
}

std::optional<PointLatLon> LegContext::FindArcCenter(const std::string& identifier, PointLatLon fix,
                                                     double radius) const {
    // An arc's centre lies one radius from a fix on the arc, so the limit grows with the radius:
    // for 5 nm, candidates up to 25 nm away are accepted.
    const std::optional<PointLatLon> center = FirstWithin(
        SelectWaypointPositions(database_, identifier, fix), fix, radius + kArcCenterToleranceNm);
    if (!center) ReportNotFound(LegCode::RF, identifier);
    return center;
}

std::optional<PointLatLon> LegContext::FindNavaidSilently(const std::string& identifier,
                                                          std::optional<PointLatLon> fix) const {
    // The query is given the airport's position in either case, but the range is measured from the
    // fix when there is one. A station 350 nm from the airport and 150 nm from the fix is thus
    // within reach.
    return FirstWithin(SelectNavaidPositions(database_, identifier, airport_.Position),
                       fix.value_or(airport_.Position), kNavaidReachNm);
}

void LegContext::Report(LegCode code, LegProblem problem) const {
    Report("ERROR on " + LegLetters(code) + " second pass", Describe(problem));
}

// The title is repeated in the message, so that the message can be read without it.
void LegContext::Report(const std::string& title, std::string_view problem) const {
    diagnostics_.Report(title, title + ", " + std::string(problem));
}

void LegContext::ReportNotFound(LegCode code, const std::string& identifier) const {
    // The identifier goes into the message but not the title, so failed lookups for the same kind
    // of leg share one title.
    const std::string title = LegLetters(code) + ": NEAREST WAYPOINT NOT FOUND";
    diagnostics_.Report(title, title + identifier);
}
