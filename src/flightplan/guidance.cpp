#include "flightplan/guidance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flightplan/aircraft_state.h"
#include "geo/geodesy.h"
#include "host/panel_services.h"

namespace {

constexpr float kHoldAltitudeToleranceFeet = 99;
constexpr double kHoldFeetPerMinute = 700;

// The host's number can be anything, and the one after it must exist.
int32_t ReadActiveLeg(Fs9GpsLink& gps) {
    return std::min(ToInt32(gps.GetProperty(GpsProperty::ActiveWaypoint)),
                    std::numeric_limits<int32_t>::max() - 1);
}

int32_t WriteActiveLeg(Fs9GpsLink& gps, int32_t leg) {
    gps.SetProperty(GpsProperty::ActiveWaypoint, leg);
    return ReadActiveLeg(gps);
}

const FlightPlanWaypoint* WaypointOf(const FlightPlanElement* row) {
    return row && row->Waypoint ? &*row->Waypoint : nullptr;
}

bool IsHold(const FlightPlanElement* row, HoldKind kind) {
    const FlightPlanWaypoint* waypoint = WaypointOf(row);
    return waypoint && waypoint->LegKind == kind;
}

// Null unless the row is a hold that keeps the aircraft until a condition is met.
const FlightPlanWaypoint* HoldOf(const FlightPlanElement* row) {
    const FlightPlanWaypoint* waypoint = WaypointOf(row);
    return waypoint && waypoint->LegKind != HoldKind::None ? waypoint : nullptr;
}

// Null unless the row is a hold of any kind or a procedure turn, which comes back to where it
// began.
const FlightPlanWaypoint* CircuitOf(const FlightPlanElement* row) {
    const FlightPlanWaypoint* waypoint = WaypointOf(row);
    return waypoint && row->FliesCircuit() ? waypoint : nullptr;
}

std::optional<Section> SectionOf(const FlightPlanElement* row) {
    const FlightPlanWaypoint* waypoint = WaypointOf(row);
    return waypoint ? std::optional(waypoint->CreatedBy) : std::nullopt;
}

std::optional<Section> ActiveSection(const FlightPlan& plan) {
    const FlightPlanElement* row = GetAtOrNull(plan.Rows, plan.GetActiveIndex());
    return row && row->IsActive() ? SectionOf(row) : std::nullopt;
}

// The host GPS never sequences past its last leg. A hold that ends the plan has no leg out of it
// to wait for, so it must be closed on its own last leg.
bool ClosesFinalHold(int32_t leg, const FlightPlan& plan) {
    const FlightPlanElement& last = plan.Rows.back();
    return IsHold(&last, HoldKind::ToManualTermination) && last.HoldsGpsNumber(leg) &&
           leg >= last.LastGpsNumber() - 1;
}

bool EntersManualHold(const FlightPlanElement& row, const FlightPlan& plan) {
    const auto lastGuided = std::ranges::find_if(plan.Rows, &FlightPlanElement::IsLastGuided);
    return IsHold(&row, HoldKind::ToManualTermination) && lastGuided != plan.Rows.end() &&
           !IsHold(&*lastGuided, HoldKind::ToManualTermination);
}

}  // namespace

bool Guidance::IsOnApproach() const {
    return activeSection_ == Section::ApproachTransition ||
           activeSection_ == Section::FinalApproach || activeSection_ == Section::MissedApproach;
}

void Guidance::Restart(FlightPlan& plan, Fs9GpsLink& gps) {
    const FlightPlanElement* holding = FindRow(plan, holding_, HoldOf);
    SendPlan(
        plan, gps,
        {.Within = holding, .After = holding ? nullptr : FindRow(plan, holdBehind_, CircuitOf)});
}

void Guidance::SeekNearest(FlightPlan& plan, Fs9GpsLink& gps) {
    SendPlan(plan, gps, {});
}

void Guidance::KeepExitHoldOnlyIn(const FlightPlan& plan) {
    if (!FindRow(plan, holding_, HoldOf)) ExitHold = false;
}

const FlightPlanElement* Guidance::FindRow(
    const FlightPlan& plan, const std::optional<FixId>& id,
    const FlightPlanWaypoint* (*kind)(const FlightPlanElement*)) {
    const auto found = std::ranges::find_if(plan.Rows, [&](const FlightPlanElement& row) {
        const FlightPlanWaypoint* waypoint = kind(&row);
        return waypoint && id && id->Is(*waypoint);
    });
    return found == plan.Rows.end() ? nullptr : &*found;
}

void Guidance::SendPlan(FlightPlan& plan, Fs9GpsLink& gps, LegSearch search) {
    const int32_t leg = SendFlightPlanToGps(plan, gps, ReadAircraftPosition(), search).value_or(0);

    // The leg out of a hold can be the nearest to an aircraft that has not been let out yet.
    const FlightPlanWaypoint* hold = HoldOf(plan.FindElementByGpsNumber(leg));
    if (!hold || !holding_ || !holding_->Is(*hold)) NoteProgress(leg, plan);

    activeSection_ = ActiveSection(plan);
    lastLeg_.reset();
    directTo_.reset();
}

void Guidance::DirectTo(const FlightPlanElement& row, FlightPlan& plan, Fs9GpsLink& gps) {
    if (row.Points().empty()) return;

    // A fix is reached by the leg that ends there; an arc or a hold is joined on its own first leg.
    const int32_t start = row.FirstGpsNumber - (row.Points().size() == 1 ? 1 : 0);
    const int32_t leg = std::max(start, 1);
    lastLeg_ = WriteActiveLeg(gps, leg);
    NoteProgress(leg, plan);
    const int32_t pointCount = ToInt32(gps.GetProperty(GpsProperty::WaypointsNumber));
    plan.ActivateLeg(leg, std::min(start + 1, pointCount));
    plan.ComputeDistances();
    activeSection_ = ActiveSection(plan);

    directTo_ = {.Altitude = ToInt32(ReadAircraftAltitude()),
                 .Distance = DistanceNm(ReadAircraftPosition(), row.Points().front())};
}

void Guidance::Update(FlightPlan& plan, Fs9GpsLink& gps, const AutopilotSettings& settings) {
    int32_t leg = ReadActiveLeg(gps);
    if (settings.Enabled) {
        leg = Sequence(leg, plan, gps, settings);
        if (leg != lastLeg_) directTo_.reset();
        SetTargets(leg, plan, settings);
    }
    lastLeg_ = leg;
    NoteProgress(leg, plan);
}

void Guidance::NoteProgress(int32_t leg, FlightPlan& plan) {
    fixAhead_.reset();
    holding_.reset();
    holdBehind_.reset();
    const FlightPlanElement* target = plan.FindElementByGpsNumber(leg + 1);
    const FlightPlanWaypoint* ahead = WaypointOf(target);
    if (!ahead) return;
    fixAhead_ = ahead->Position;
    const FlightPlanElement* from = plan.FindElementByGpsNumber(leg);
    if (const FlightPlanWaypoint* hold = HoldOf(from); hold && from == target) {
        holding_ = FixId{hold->Position, hold->CreatedBy};
    }
    // However many points the rows after it have, the GPS has left a circuit once it flies on from
    // the circuit's last point.
    for (const FlightPlanElement& row : plan.Rows) {
        if (row.HoldsGpsNumber(leg + 1)) break;
        if (const FlightPlanWaypoint* circuit = CircuitOf(&row)) {
            holdBehind_ = FixId{circuit->Position, circuit->CreatedBy};
        }
    }
}

// Answers the leg that the host GPS is on afterwards.
int32_t Guidance::Sequence(int32_t leg, FlightPlan& plan, Fs9GpsLink& gps,
                           const AutopilotSettings& settings) {
    const FlightPlanElement* current = plan.FindElementByGpsNumber(leg);
    if (!current || (leg == lastLeg_ && !ClosesFinalHold(leg, plan))) return leg;

    if (EntersManualHold(*current, plan)) ExitHold = false;
    if (MustStayInHold(leg, plan, settings)) leg = WriteActiveLeg(gps, current->FirstGpsNumber);

    plan.ActivateLeg(leg, leg + 1);
    plan.ComputeDistances();
    activeSection_ = SectionOf(plan.FindElementByGpsNumber(leg + 1));
    for (FlightPlanElement& row : plan.Rows) {
        row.IsLastGuided = row.HoldsGpsNumber(leg);
    }
    return leg;
}

// True when the leg would take the aircraft out of a hold too early.
bool Guidance::MustStayInHold(int32_t leg, FlightPlan& plan,
                              const AutopilotSettings& settings) const {
    const FlightPlanWaypoint* hold = HoldOf(plan.FindElementByGpsNumber(leg));
    if (!hold) return false;
    const bool hasLeft = holdBehind_ && holdBehind_->Is(*hold) && fixAhead_ != hold->Position;
    if (hasLeft) return false;

    const bool leaving = !IsHold(plan.FindElementByGpsNumber(leg + 1), hold->LegKind);
    if (hold->LegKind == HoldKind::ToManualTermination) {
        return !ExitHold && (leaving || ClosesFinalHold(leg, plan));
    }
    const float offset = static_cast<float>(settings.AltitudeOf(*hold)) - ReadAircraftAltitude();
    return leaving && std::abs(offset) > kHoldAltitudeToleranceFeet;
}

void Guidance::SetTargets(int32_t leg, FlightPlan& plan, const AutopilotSettings& settings) const {
    const FlightPlanElement* targetRow = plan.FindElementByGpsNumber(leg + 1);
    const FlightPlanWaypoint* current = WaypointOf(plan.FindElementByGpsNumber(leg));
    const FlightPlanWaypoint* target = WaypointOf(targetRow);
    if (!current || !target) return;

    if (settings.AltitudeEnabled) {
        const int64_t targetIndex = targetRow - plan.Rows.data();
        const FlightPlanWaypoint* previous = WaypointOf(GetAtOrNull(plan.Rows, targetIndex - 1));
        SetAltitudeTarget(
            *target, previous ? VerticalRate(*current, *previous, *target, settings) : std::nullopt,
            settings);
    }
    if (settings.SpeedEnabled) SetSpeedTarget(*target, settings);
}

// The feet per minute that spread the change of altitude over the leg at the present ground speed,
// or that make up for where the aircraft is.
std::optional<double> Guidance::VerticalRate(const FlightPlanWaypoint& current,
                                             const FlightPlanWaypoint& previous,
                                             const FlightPlanWaypoint& target,
                                             const AutopilotSettings& settings) const {
    if (current.LegKind != HoldKind::None) return kHoldFeetPerMinute;

    const double startAltitude = directTo_ ? directTo_->Altitude : settings.AltitudeOf(previous);
    const double distance =
        directTo_ && directTo_->Distance > 0 ? directTo_->Distance : target.LegDistance.value_or(0);
    if (!(distance > 0)) return std::nullopt;

    const double milesPerMinute = ReadGroundSpeed() / 60.0;
    const int32_t altitude = settings.AltitudeOf(target);
    const double change = altitude - startAltitude;
    const double legRate = std::trunc(std::abs(milesPerMinute * change / distance));
    const double offset = static_cast<double>(altitude) - ToInt32(ReadAircraftAltitude());
    if (change * offset < 0 || (change != 0 && offset == 0)) return legRate;
    if (offset == 0) return 0;

    // A level row holds its altitude: an aircraft that is off it, as after a climb that ended
    // short, makes up the difference by the row's fix. A rate that the host holds towards it
    // already and that gets there in time stays, rather than be sent anew at each step; once there
    // the aircraft is sent 0.
    const double minutes = DistanceNm(ReadAircraftPosition(), target.Position) / milesPerMinute;
    const double needed = std::trunc(std::abs(offset) / minutes);
    const double held = ReadHostVariable(HostVariable::AutopilotVerticalSpeed);
    const bool towards = held * offset > 0;
    if (change == 0) return towards && std::abs(held) >= needed ? std::abs(held) : needed;

    // On a slope likewise, where the aircraft is short of it by more than the autopilot captures,
    // as from a threshold below the field. A rate held towards it that is no shallower than the
    // leg's own stays while it gets there about at the fix, within what the autopilot captures.
    const double feet = std::abs(offset);
    const bool inTime = towards && std::abs(held) >= legRate &&
                        std::abs(held) * (minutes + kCaptureMinutes) >= feet &&
                        std::abs(held) * (minutes - kCaptureMinutes) <= feet;
    if (inTime) return std::abs(held);
    const bool isShort = feet - legRate * minutes > legRate * kCaptureMinutes;
    return isShort ? std::max(legRate, needed) : legRate;
}
