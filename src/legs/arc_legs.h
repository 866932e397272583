// The legs that follow a published circle to a fix, and leave it on the tangent there.
#pragma once

#include "legs/turn_arc.h"
#include "legs/waypoint_type.h"

// A DME arc. Its course is the radial on which the published arc starts.
class WTArcToAFix final : public WaypointType {
public:
    WTArcToAFix(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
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
    TurnArc TrueArc(PointLatLon center, PointLatLon fix) const;
    void TraceArc(LegFigure& figure, const TurnArc& arc) const;

    std::optional<PointLatLon> center_;
    std::optional<PointLatLon> entry_;
};
