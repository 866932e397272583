// The legs that turn the aircraft round: the procedure turn and the three holds.
#pragma once

#include "legs/from_fix_legs.h"
#include "legs/turn_arc.h"

// Out along a radial to the leg's point, off it at an angle, a half turn, and back onto the radial.
class WTProcedureTurn final : public AnchoredLeg {
public:
    WTProcedureTurn(const LegRecord& record, const LegContext& context);
    void Trace(LegFigure& figure) const override;

private:
    void LayOut(PointLatLon anchor, const LegContext& context) override;

    PointLatLon outboundEnd_;
    TurnArc turn_;
    PointLatLon turnEnd_;
    std::optional<PointLatLon> intercept_;
};

// A racetrack whose inbound side ends at the fix. The three differ only in when the aircraft leaves
// it, which is the guidance's affair.
class HoldLeg : public AnchoredLeg {
public:
    HoldLeg(const LegRecord& record, const LegContext& context);
    void Trace(LegFigure& figure) const override;

private:
    void LayOut(PointLatLon anchor, const LegContext& context) final;

    PointLatLon anchor_;
    PointLatLon farEnd_;  // where the inbound side begins
    TurnArc fixTurn_;
    TurnArc farTurn_;
};

class WTHoldAtAFix final : public HoldLeg {
public:
    using HoldLeg::HoldLeg;
};

class WTHoldAtAFixToAnAltitude final : public HoldLeg {
public:
    using HoldLeg::HoldLeg;
};

class WTHoldAtAFixToAManualTermination final : public HoldLeg {
public:
    using HoldLeg::HoldLeg;
};
