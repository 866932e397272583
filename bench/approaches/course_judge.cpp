/*
 * Measures how a drawn path to a fix compares with the course it should follow. ArrivalTrack gives
 * the track on which an earlier path ends; JudgeCourse takes that track with the path, thins the
 * points to corners, adds up the turns forwards and looks for the misalignment at the fix
 * backwards.
 */
#include "bench/approaches/course_judge.h"

#include <algorithm>
#include <cmath>

#include "geo/geodesy.h"

namespace {

// Steps shorter than a few yards have no direction.
constexpr double kShortestChordNm = 0.02;

double Off(double track, double course) {
    return std::abs(SignedAngleDifference(track, course));
}

// Turning left from 90 onto 60 takes 30 degrees; prescribed to the right, the same change takes
// 330.
double LeastTurn(double arrival, double course, Turn prescribed) {
    switch (prescribed) {
        case Turn::Left: return NormalizeCourse(arrival - course);
        case Turn::Right: return NormalizeCourse(course - arrival);
        default: return Off(arrival, course);
    }
}

}  // namespace

std::optional<double> ArrivalTrack(const std::vector<PointLatLon>& path) {
    if (path.empty()) return std::nullopt;
    const PointLatLon end = path.back();
    for (auto from = path.rbegin() + 1; from != path.rend(); ++from) {
        if (DistanceNm(*from, end) >= kShortestChordNm) return TrueBearing(*from, end);
    }
    return std::nullopt;
}

CourseVerdict JudgeCourse(const std::vector<PointLatLon>& path, std::optional<double> arrival,
                          double course, Turn prescribed) {
    std::vector<PointLatLon> corners;
    for (const PointLatLon point : path) {
        if (corners.empty() || DistanceNm(corners.back(), point) >= kShortestChordNm) {
            corners.push_back(point);
        }
    }
    // Thinning can drop the fix itself, so the last corner moves onto it.
    if (corners.size() > 1 && corners.back() != path.back()) corners.back() = path.back();
    CourseVerdict verdict;
    if (corners.size() < 2) return verdict;
    verdict.Turns = corners.size() > 2;
    if (arrival) {
        verdict.FirstOff = Off(TrueBearing(corners[0], corners[1]), *arrival);
        // Changes add up unsigned: arriving on 90 and flying 0, 270, 180 and 90 onto course 90
        // turns 360 degrees against a least turn of 0.
        double turned = 0;
        double track = *arrival;
        for (size_t to = 1; to < corners.size(); ++to) {
            const double next = TrueBearing(corners[to - 1], corners[to]);
            turned += Off(next, track);
            track = next;
        }
        verdict.ExtraTurn = turned - LeastTurn(*arrival, course, prescribed);
    }
    double flown = 0;
    // A chord that straddles the limit counts whole: with chords of 0.3 NM, the last two are
    // judged.
    for (size_t to = corners.size() - 1; to > 0 && flown < kLastStretchNm; --to) {
        const PointLatLon from = corners[to - 1];
        verdict.EndOff = std::max(verdict.EndOff, Off(TrueBearing(from, corners[to]), course));
        flown += DistanceNm(from, corners[to]);
    }
    return verdict;
}
