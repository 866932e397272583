// The legs that follow a course away from a fix.
#pragma once

#include "legs/waypoint_type.h"

// A leg that is laid out from its fix and needs nothing of its neighbours. With a blank fix it
// waits for the second pass, and is laid out from the last known position.
class AnchoredLeg : public WaypointType {
public:
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;

protected:
    AnchoredLeg(const LegRecord& record, double course)
        : WaypointType(record, record.Details.WaypointCodeId, course) {}

    virtual void LayOut(PointLatLon anchor, const LegContext& context) = 0;
};

// A line from the fix to the leg's point. An aircraft that the previous leg has brought onto that
// line does not go back for the fix.
class OutboundLeg : public AnchoredLeg {
public:
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

protected:
    using AnchoredLeg::AnchoredLeg;

private:
    bool joined_ = false;
};

class WTCourseFromAFixToAnAlongTrackDistance final : public OutboundLeg {
public:
    WTCourseFromAFixToAnAlongTrackDistance(const LegRecord& record, const LegContext& context);

private:
    void LayOut(PointLatLon anchor, const LegContext& context) override;
};

class WTCourseFromAFixToADmeDistance final : public OutboundLeg {
public:
    WTCourseFromAFixToADmeDistance(const LegRecord& record, const LegContext& context);

private:
    void LayOut(PointLatLon anchor, const LegContext& context) override;
};

class WTCourseFromAFixToAnAltitude final : public WaypointType {
public:
    WTCourseFromAFixToAnAltitude(const LegRecord& record, const LegContext&);
    void Connect(const LegNeighbours& neighbours, const LegContext& context) override;
    void Trace(LegFigure& figure) const override;

private:
    std::optional<PointLatLon> intercept_;  // where the previous course meets this one
    std::optional<PointLatLon> join_;       // the intercept, when the aircraft flies on to it
};

// It has no end, so its fix stands for it.
class WTCourseFromAFixToAManualTermination final : public WaypointType {
public:
    WTCourseFromAFixToAManualTermination(const LegRecord& record, const LegContext&);
};
