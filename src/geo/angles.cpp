/*
 * Wraps courses and compares them, adding a turn where fmod would otherwise keep a negative sign.
 */
#include "geo/angles.h"

#include <cmath>

double NormalizeCourse(double course) {
    return std::fmod(course + 360, 360);
}

double ReciprocalCourse(double course) {
    return std::fmod(course + 180, 360);
}

double SignedAngleDifference(double a, double b) {
    // For a = 10 and b = 350 this is 340, then -20, and the result is 20.
    double difference = std::fmod(b - a, 360);
    if (difference < 0) difference += 360;
    if (difference > 180) difference -= 360;
    return -difference;
}

Turn TurnDirection(double fromCourse, double toCourse) {
    const double leftward =
        NormalizeCourse(NormalizeCourse(fromCourse) - NormalizeCourse(toCourse));
    return leftward > 180 ? Turn::Right : Turn::Left;
}
