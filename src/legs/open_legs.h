// The legs that hold a course or heading from wherever they begin. Where they end is an estimate.
#pragma once

#include "legs/waypoint_type.h"

class ClimbLeg : public WaypointType {
public:
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;

protected:
    ClimbLeg(const LegRecord& record, double course);

private:
    double climbCourse_;
};

class WTCourseToAnAltitude final : public ClimbLeg {
public:
    WTCourseToAnAltitude(const LegRecord& record, const LegContext&)
        : ClimbLeg(record, record.Details.MagneticCourse) {}
};

class WTHeadingToAnAltitude final : public ClimbLeg {
public:
    WTHeadingToAnAltitude(const LegRecord& record, const LegContext&)
        : ClimbLeg(record, record.Details.Heading) {}
};

class WTHeadingToADmeDistance final : public WaypointType {
public:
    WTHeadingToADmeDistance(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> navaid_;
};

// Radar vectors: a short stub on the heading, after which the course is that to the next leg.
// Without a previous point there is no stub, and the heading stays.
class WTHeadingToAManualTermination final : public WaypointType {
public:
    WTHeadingToAManualTermination(const LegRecord& record, const LegContext&);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
};
