// The legs that follow a published circle to a fix.
#pragma once

#include "legs/turn_arc.h"
#include "legs/waypoint_type.h"

// A DME arc. Its course is the radial on which it starts.
class WTArcToAFix final : public WaypointType {
public:
    WTArcToAFix(const LegRecord& record, const LegContext& context);
    void Trace(LegFigure& figure) const override;

private:
    std::optional<TurnArc> arc_;
};

// Its course is the bearing from the centre to the previous point, when there is one.
class WTRadiusToAFix final : public WaypointType {
public:
    WTRadiusToAFix(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    void TraceArc(LegFigure& figure, PointLatLon center, PointLatLon fix) const;

    std::optional<PointLatLon> center_;
    std::optional<PointLatLon> entry_;
};
