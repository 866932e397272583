// The legs that end where they cross a line: the next leg's course, or a navaid's radial.
#pragma once

#include "legs/turn_arc.h"
#include "legs/waypoint_type.h"

class WTCourseToInterceptNextLeg final : public WaypointType {
public:
    WTCourseToInterceptNextLeg(const LegRecord& record, const LegContext&);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
};

class WTCourseToARadial final : public WaypointType {
public:
    WTCourseToARadial(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> navaid_;
};

// After another leg it is the turn onto the heading, and the next leg makes the intercept. With no
// course to turn from, it runs straight to the next leg's line.
class WTHeadingToInterceptNextLeg final : public WaypointType {
public:
    WTHeadingToInterceptNextLeg(const LegRecord& record, const LegContext&);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<TurnArc> turn_;
};

class WTHeadingToARadial final : public WaypointType {
public:
    WTHeadingToARadial(const LegRecord& record, const LegContext& context);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> FindRadial(Radial track, const LegContext& context) const;

    std::optional<PointLatLon> navaid_;
    std::optional<TurnArc> turn_;
    PointLatLon turnEnd_;
};
