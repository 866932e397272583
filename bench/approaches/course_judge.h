#pragma once

#include <optional>
#include <vector>

#include "geo/angles.h"
#include "geo/point_lat_lon.h"

// The marks of a course to a fix, as drawn: a course begins within 45 degrees of the track on which
// the aircraft arrives, turning or straight, and reaches its fix within 20 degrees of its own
// course over its last 0.5 NM. It turns no more than a half circle beyond the least turn from the
// arrival onto its course, the prescribed way when one is given: more than that goes round.
inline constexpr double kMostFirstTurn = 45;
inline constexpr double kMostOffCourseAtFix = 20;
inline constexpr double kLastStretchNm = 0.5;
inline constexpr double kMostExtraTurn = 180;

struct CourseVerdict {
    bool Turns = false;               // drawn as more than one straight chord
    std::optional<double> FirstOff;   // the first chord against the arrival, when that is known
    double EndOff = 0;                // the chord furthest off the course in the last stretch
    std::optional<double> ExtraTurn;  // the degrees turned, all told, beyond the least turn

    bool Loops() const { return Turns && FirstOff && *FirstOff > kMostFirstTurn; }
    bool GoesRound() const { return ExtraTurn && *ExtraTurn > kMostExtraTurn; }
    // Drawn straight from a corner that no aircraft flies.
    bool Corners() const { return !Turns && FirstOff && *FirstOff > kMostFirstTurn; }
    bool MissesCourse() const { return EndOff > kMostOffCourseAtFix; }
};

// The track on which the path arrives at its last point, true; none when no chord leads there.
std::optional<double> ArrivalTrack(const std::vector<PointLatLon>& path);

// `path` runs from the point where the course begins to its fix. Courses are true.
CourseVerdict JudgeCourse(const std::vector<PointLatLon>& path, std::optional<double> arrival,
                          double course, Turn prescribed);
