// The legs that are a straight line to a point.
#pragma once

#include "legs/waypoint_type.h"

// A leg whose course, unless the data gives one, is the magnetic course from where the aircraft is.
class StraightLeg : public WaypointType {
public:
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;

protected:
    using WaypointType::WaypointType;
};

// Its bearing, where the data gives one, says where the fix lies from a navaid. It is shown, but
// no course is flown on it: the next leg turns from the track on which the aircraft comes to the
// fix.
class WTInitialFix final : public StraightLeg {
public:
    WTInitialFix(const LegRecord& record, const LegContext&);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
};

class WTTrackToAFix final : public StraightLeg {
public:
    WTTrackToAFix(const LegRecord& record, const LegContext&);
};

// It ends where its course crosses the DME circle, or failing that on the navaid's radial of the
// same number. That point is then flown to like a fix.
class WTCourseToADmeDistance final : public StraightLeg {
public:
    WTCourseToADmeDistance(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> navaid_;
};
