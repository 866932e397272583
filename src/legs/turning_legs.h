// The legs that turn off the previous course to reach a fix. Where no turn can be built, they are a
// straight line to it.
#pragma once

#include "legs/course_capture.h"
#include "legs/turn_arc.h"
#include "legs/waypoint_type.h"

class TurningLeg : public WaypointType {
protected:
    TurningLeg(const LegRecord& record, std::optional<double> course, const LegContext& context);

    // Marks the point with the prefix and the name of the leg's navaid.
    void Mark(LegFigure& figure, std::optional<PointLatLon> point, const char* prefix) const;
    void MarkNavaid(LegFigure& figure, const char* prefix) const { Mark(figure, navaid_, prefix); }

private:
    std::optional<PointLatLon> navaid_;
};

// Turns until the fix is straight ahead. It has no course before that is known.
class WTDirectToAFix final : public TurningLeg {
public:
    WTDirectToAFix(const LegRecord& record, const LegContext& context)
        : TurningLeg(record, std::nullopt, context) {}
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    void TurnTowards(PointLatLon fix, Radial arrival, const LegContext& context);

    std::optional<TurnArc> turn_;
};

// Turns onto a heading that cuts the published course at 45 degrees, and follows that course in.
class WTCourseToAFix final : public TurningLeg {
public:
    WTCourseToAFix(const LegRecord& record, const LegContext& context)
        : TurningLeg(record, record.Details.MagneticCourse, context) {}
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> first_;  // where the published course begins
    std::optional<CourseCapture> capture_;
};
