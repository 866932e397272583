#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "geo/angles.h"
#include "geo/geodesy.h"
#include "geo/magnetic_model.h"

// The magnetic course from one point to another, unrounded.
inline double Course(PointLatLon from, PointLatLon to, const MagneticSettings& magnetic = {}) {
    return NormalizeCourse(TrueBearing(from, to) - Declination(from, magnetic));
}

// How a path turns, as a pilot flies it: from the arrival course through each corner. Steps shorter
// than a few yards have no direction and are passed over.
struct Turns {
    double First = 0;    // from the arrival onto the first step
    double Net = 0;      // from the arrival onto the last step, the right way positive
    bool OneWay = true;  // before the roll-out onto the course at the join
    Turn Way = Turn::Shortest;
    double Widest = 0;  // the greatest corner
    double All = 0;     // all the corners told, either way

    friend std::ostream& operator<<(std::ostream& out, const Turns& turns) {
        return out << "first " << turns.First << ", net " << turns.Net << ", widest "
                   << turns.Widest << ", all told " << turns.All
                   << (turns.OneWay ? ", one way" : ", both ways");
    }
};

inline Turns TurnsOf(Radial arrival, const std::vector<PointLatLon>& path,
                     const MagneticSettings& magnetic = {}) {
    std::vector<double> corners;
    double heading = arrival.Course;
    PointLatLon from = arrival.Origin;
    for (const PointLatLon to : path) {
        if (DistanceNm(from, to) < 0.02) continue;
        const double next = Course(from, to, magnetic);
        corners.push_back(SignedAngleDifference(next, heading));
        heading = next;
        from = to;
    }
    Turns turns;
    if (corners.empty()) return turns;
    turns.First = corners.front();
    for (size_t i = 0; i < corners.size(); ++i) {
        turns.Net += corners[i];
        turns.All += std::abs(corners[i]);
        turns.Widest = std::max(turns.Widest, std::abs(corners[i]));
        if (i + 1 == corners.size() || std::abs(corners[i]) < 1) continue;
        const Turn way = corners[i] > 0 ? Turn::Right : Turn::Left;
        if (turns.Way != Turn::Shortest && way != turns.Way) turns.OneWay = false;
        turns.Way = way;
    }
    return turns;
}

// How far off the course the path flies over its last `within` miles: the widest angle between the
// course and a step flown there, counting the step that reaches into that stretch. Points within a
// few yards of the one before have no direction of their own and are passed over.
inline double OffCourseAtTheEnd(PointLatLon from, const std::vector<PointLatLon>& path,
                                double course, double within,
                                const MagneticSettings& magnetic = {}) {
    std::vector<PointLatLon> points{from};
    for (const PointLatLon point : path) {
        if (DistanceNm(points.back(), point) >= 0.02) points.push_back(point);
    }
    if (points.size() > 1 && !path.empty()) points.back() = path.back();
    double widest = 0;
    double flown = 0;
    for (size_t i = points.size() - 1; i > 0 && flown < within; --i) {
        const double off =
            SignedAngleDifference(Course(points[i - 1], points[i], magnetic), course);
        widest = std::max(widest, std::abs(off));
        flown += DistanceNm(points[i - 1], points[i]);
    }
    return widest;
}
