/*
 * Gives a leg that is flown straight to its point the magnetic course to that point. The
 * constructors place the point from the record; Connect comes later and measures from the last
 * known position of the aircraft. A course of 0 means that none was given, and then the shared
 * StraightLeg::Connect fills it in.
 */
#include "legs/straight_legs.h"

#include "legs/leg_context.h"
#include "legs/leg_figure.h"
#include "legs/leg_neighbours.h"

void StraightLeg::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    // An unset course also differs from 0, so it returns here too and stays unset.
    if (GetCourse() != 0) return;
    if (neighbours.Previous && !neighbours.PreviousPoint()) {
        context.Report(Code, LegProblem::NoPreviousPoint);
    } else if (GetPoint() == neighbours.LastKnown) {
        // No course leads to where the aircraft is. Where the section begins, the next leg turns
        // from the track on which the aircraft came there, when the section before tells it.
        LeaveCourseOpen();
        if (!neighbours.Previous && neighbours.StartTrack) SetExitCourse(*neighbours.StartTrack);
    } else if (const auto point = GetPoint()) {
        SetCourse(MagneticCourse(neighbours.LastKnown, *point, context.Settings().Magnetic));
    }
}

WTInitialFix::WTInitialFix(const LegRecord& record, const LegContext&)
    : StraightLeg(record, record.Details.WaypointCodeId, record.Details.WaypointBearing) {
    SetPoint(Fix());
}

void WTInitialFix::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    if (GetCourse() == 0) {
        StraightLeg::Connect(neighbours, context);
        return;
    }
    const std::optional<PointLatLon> point = GetPoint();
    const bool known = point && (!neighbours.Previous || neighbours.PreviousPoint());
    if (known && point != neighbours.LastKnown) {
        SetExitCourse(MagneticCourse(neighbours.LastKnown, *point, context.Settings().Magnetic));
    } else if (known && !neighbours.Previous && neighbours.StartTrack) {
        SetExitCourse(*neighbours.StartTrack);
    } else {
        // The bearing remains the course that is shown, and GetExitCourse still answers it, so
        // whoever turns from this leg has to ask IsTrackKnown first.
        LeaveTrackUnknown();
    }
}

WTTrackToAFix::WTTrackToAFix(const LegRecord& record, const LegContext&)
    : StraightLeg(record, record.Details.WaypointCodeId, record.Details.MagneticCourse) {
    SetPoint(Fix());
}

// The course is passed as 0, not as the published one, so that StraightLeg::Connect works it out.
WTCourseToADmeDistance::WTCourseToADmeDistance(const LegRecord& record, const LegContext& context)
    : StraightLeg(record, FixOrStation(record.Details, record.Details.NavaidIdentifier), 0),
      navaid_(context.FindNavaid(Code, Details.NavaidIdentifier, Fix())) {
    SetPoint(navaid_ ? context.Project(*navaid_, Details.MagneticCourse, Details.DmeDistance)
                     : Fix());
}

void WTCourseToADmeDistance::Connect(const LegNeighbours& neighbours, const LegContext& context) {
    const Radial track{neighbours.LastKnown, static_cast<double>(Details.MagneticCourse)};
    // Has to come before the base call, which measures the course to the point as it is then.
    // Where there is no crossing, the point from the constructor stays.
    if (const auto end = context.ReachDme(track, navaid_, Details.DmeDistance)) SetPoint(end);
    StraightLeg::Connect(neighbours, context);
}

void WTCourseToADmeDistance::Trace(LegFigure& figure) const {
    figure.LineToRowPosition();
    figure.Mark(navaid_, "dCD-" + Details.NavaidIdentifier);
}
