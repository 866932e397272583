// Courses and bearings: degrees clockwise from north.
#pragma once

// Rounded on purpose. Courses are truncated to whole degrees, and the ones that gauges show depend
// on these very digits: due east along the equator is 89.
constexpr double kRadiansPerDegree = 0.017453292;
constexpr double kDegreesPerRadian = 57.29577951;

// The codes of the navigation data.
enum class Turn { Shortest = 0, Left = 1, Right = 2 };

// Into 0..360, for courses from -360 up.
double NormalizeCourse(double course);
double ReciprocalCourse(double course);

// a - b, in [-180, 180).
double SignedAngleDifference(double a, double b);

// The shorter way round; left when there is nothing in it.
Turn TurnDirection(double fromCourse, double toCourse);
