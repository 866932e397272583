/*
 * Lays out the legs that come back on themselves. The constructor passes the fix to LayOut, which
 * stores the corners and turn circles, and Trace later draws from what is stored. Without a fix
 * the constructor lays out nothing.
 */
#include "legs/reversal_legs.h"

#include "legs/leg_context.h"
#include "legs/leg_figure.h"

namespace {

constexpr int32_t kDistanceInSeconds = 1;
constexpr double kHoldRadiusPerLength = 0.25;

// Seconds become miles at the estimated speed: 60 seconds at 180 knots are 60 / 3600 * 180 = 3
// miles. Any other type is taken as miles already.
double HoldLength(const LegDetails& details, double speed) {
    const bool timed = details.LegDistanceType == kDistanceInSeconds;
    return timed ? details.LegDistance / 3600 * speed : details.LegDistance;
}

}  // namespace

WTProcedureTurn::WTProcedureTurn(const LegRecord& record, const LegContext& context)
    : AnchoredLeg(record, ReciprocalCourse(record.Details.OutboundRadialFromFix)) {
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void WTProcedureTurn::LayOut(PointLatLon anchor, const LegContext& context) {
    const double radial = Details.OutboundRadialFromFix;
    const PointLatLon turnLimit = context.Project(anchor, radial, Details.TurnLimitToFix);
    SetPoint(turnLimit);

    outboundEnd_ = context.Project(turnLimit, Details.FirstTurn, Details.OutboundDistanceFromFix);
    turn_ = TurnArc::Begin({outboundEnd_, Details.FirstTurn}, PrescribedTurnOr(Turn::Left),
                           context.Settings().ProcedureTurnRadius, context);
    turnEnd_ = turn_.EndAfter(180, context);
    // After the half turn the aircraft flies the opposite of FirstTurn, 225 for 045, until it
    // meets the radial.
    intercept_ =
        context.Intersect({turnEnd_, ReciprocalCourse(Details.FirstTurn)}, {turnLimit, radial});
    if (!intercept_) context.Report("ERROR on PI first pass", "no intersection");
}

void WTProcedureTurn::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
    figure.LineTo(outboundEnd_);
    figure.AddArc(turn_);
    figure.LineTo(turnEnd_);
    // A missing intercept is skipped, and the path then runs straight from the end of the turn to
    // the row's position.
    figure.LineTo(intercept_);
    figure.LineToRowPosition();

    figure.Mark(GetPoint());
    figure.Mark(Fix());
    figure.Mark(outboundEnd_);
    figure.Mark(turnEnd_);
    figure.Mark(intercept_);
    figure.Mark(turn_.Center, "dPI-" + Details.FixIdentifier);
}

HoldLeg::HoldLeg(const LegRecord& record, const LegContext& context)
    : AnchoredLeg(record, record.Details.InboundCourse) {
    SetPoint(Fix());
    if (const auto fix = Fix()) LayOut(*fix, context);
}

void HoldLeg::LayOut(PointLatLon anchor, const LegContext& context) {
    const double inbound = Details.InboundCourse;
    const double length = HoldLength(Details, context.Settings().Speed);
    // A side of 3 miles gives circles of 0.75, so the two sides lie 1.5 miles apart.
    const double radius = length * kHoldRadiusPerLength;
    const Turn side = PrescribedTurnOr(Turn::Left);

    anchor_ = anchor;
    farEnd_ = context.Project(anchor, ReciprocalCourse(inbound), length);

    // Both circles touch the inbound side: one turn begins on it, and the other ends on it.
    fixTurn_ = TurnArc::Begin({anchor, inbound}, side, radius, context);
    // A half turn ends opposite its start. Inbound 090 with left turns has the centre north of the
    // fix, so the arc runs from 180 round to north.
    fixTurn_.EndAngle = ReciprocalCourse(fixTurn_.StartAngle);
    farTurn_ = TurnArc::Begin({farEnd_, inbound}, side, radius, context);
    // This circle is placed by the point where its turn ends, so the start is worked back from the
    // end.
    farTurn_.StartAngle = ReciprocalCourse(farTurn_.EndAngle);
}

void HoldLeg::Trace(LegFigure& figure) const {
    figure.HideIcon();  // the leg that leads to the fix shows it already
    figure.LineTo(anchor_);
    figure.AddArc(fixTurn_);
    // The line from the first arc to the start of this one is the outbound side.
    figure.AddArc(farTurn_);
    figure.LineTo(anchor_);

    const std::string suffix = LegLetters(Code) + "-" + Details.NavaidIdentifier;
    figure.Mark(farEnd_, "dp" + suffix);
    figure.Mark(fixTurn_.Center, "dcd" + suffix);
    figure.Mark(farTurn_.Center, "dct" + suffix);
}
