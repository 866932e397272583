#include "bench/world/leg_writer.h"

#include <algorithm>
#include <vector>

#include "bench/world/fields.h"
#include "geo/geodesy.h"

namespace {

constexpr int kLeft = static_cast<int>(Turn::Left);
constexpr int kRight = static_cast<int>(Turn::Right);
constexpr double kClimbLegNm = 4;
constexpr double kOnTheArcNm = 0.1;

bool IsOneOf(std::string_view code, std::string_view codes) {
    return codes.find(code) != std::string_view::npos;
}

bool FliesToAFix(std::string_view code) {
    return IsOneOf(code, "CF DF TF");
}

double Clockwise(int turn, double angle) {
    return turn == kRight ? angle : -angle;
}

}  // namespace

void LegWriter::StartAt(const Fix& fix, double course, int altitude, int climb) {
    Reach(fix);
    course_ = course;
    altitude_ = altitude;
    climb_ = climb;
}

std::string LegWriter::Fly(std::string_view codes, const Fix& goal) {
    std::vector<std::string_view> legs;
    for (size_t i = 0; i < codes.size(); i += 3) {
        legs.push_back(codes.substr(i, 2));
    }
    auto fixesToGo = static_cast<int>(std::ranges::count_if(legs, FliesToAFix));
    std::string text;
    for (const std::string_view code : legs) {
        text += std::string(code) + ",";
        if (IsOneOf(code, "HA HF HM")) {
            const bool timed = dice_.Percent(50);
            text += Line(Hold(timed), Constraints(code), timed);
        } else {
            const std::string columns = Columns(code, goal, fixesToGo);
            text += Line(columns, Constraints(code));
        }
        fixesToGo -= FliesToAFix(code);
    }
    return text;
}

Fix LegWriter::FixWithin(double distance, PointLatLon position) {
    const auto offset = [&](const Fix& fix) { return DistanceNm(fix.Position, position); };
    const auto nearest = std::ranges::min_element(fixes_, {}, offset);
    if (nearest != fixes_.end() && offset(*nearest) < distance) return *nearest;
    return fixes_.emplace_back(atlas_.AddWaypoint(position));
}

std::string LegWriter::Columns(std::string_view code, const Fix& goal, int fixesToGo) {
    if (FliesToAFix(code)) return ToFix(code, NextFix(goal, fixesToGo));
    if (code == "IF") return Located(lastFix_, std::nullopt, false);
    if (code == "AF") return DmeArc(goal);
    if (code == "RF") return RadiusArc(goal);
    if (code == "PI") return ProcedureTurn(goal);
    if (code == "VM") return Fields(PointLatLon{}, 0, Course());
    if (IsOneOf(code, "FA FC FM")) return FromFix(code, goal);
    if (IsOneOf(code, "CD FD VD")) return ToDmeDistance(code);
    if (IsOneOf(code, "CI VI")) return ToIntercept(goal);
    if (IsOneOf(code, "CR VR")) return ToRadial(goal);
    Advance(kClimbLegNm);  // CA and VA
    return Fields(0, Course());
}

std::string LegWriter::Constraints(std::string_view code) {
    const bool endsAtAltitude = code[1] == 'A';
    if (code != "IF") altitude_ += endsAtAltitude ? 500 : climb_;
    const bool hasAltitude = endsAtAltitude || code.starts_with('H') || dice_.Percent(70);
    const bool hasSpeed = dice_.Percent(12);
    constexpr int kAtOrAbove = 2;
    return Fields(hasAltitude * kAtOrAbove, hasAltitude * altitude_, 0, hasSpeed, hasSpeed * 220, 0,
                  0, 0);
}

Fix LegWriter::NextFix(const Fix& goal, int fixesToGo) {
    if (fixesToGo == 1) return goal;
    const double step = DistanceNm(position_, goal.Position) / fixesToGo;
    const PointLatLon onTheWay =
        airfield_.Move(position_, airfield_.Course(position_, goal.Position), step);
    return FixWithin(0.9 * step, onTheWay);
}

std::string LegWriter::ToFix(std::string_view code, const Fix& fix) {
    const double distance = DistanceNm(position_, fix.Position);
    course_ = airfield_.Course(position_, fix.Position) + std::exchange(interceptAngle_, 0);
    Reach(fix);
    const std::string located = Located(fix, 0, code == "CF");
    return code == "DF" ? located : Fields(located, Course(), distance);
}

std::string LegWriter::FromFix(std::string_view code, const Fix& goal) {
    const std::string located = Located(lastFix_, 0, true);
    position_ = lastFix_.Position;
    if (code != "FC") {
        Advance(kClimbLegNm);
        return Fields(located, Course());
    }
    course_ = airfield_.Course(position_, goal.Position) + 20;
    Advance(3);
    return Fields(located, Course(), 3.0);
}

std::string LegWriter::ToDmeDistance(std::string_view code) {
    const Fix& navaid = airfield_.Navaid;
    const double distance = std::round(DistanceNm(navaid.Position, position_)) + 6;
    if (code == "FD") course_ += 15;
    position_ = navaid.Position;
    Advance(distance);
    const Fix fix = code == "FD" ? navaid : Fix{kAbsent};
    return Fields(fix.Identifier, fix.Position, 0, navaid.Identifier, 0.0, distance, Course(),
                  distance);
}

// This leg and the CF after it are the two equal sides of a flat triangle.
std::string LegWriter::ToIntercept(const Fix& goal) {
    const int turn = TurnTowards(goal);
    interceptAngle_ = Clockwise(turn, 20);
    course_ = airfield_.Course(position_, goal.Position) - interceptAngle_;
    return Fields(0, kAbsent, 0.0, Course());
}

std::string LegWriter::ToRadial(const Fix& goal) {
    const int turn = TurnTowards(goal);
    course_ += Clockwise(turn, 70);
    Advance(10);
    const double radial = WholeCourse(airfield_.Course(airfield_.Navaid.Position, position_));
    return Fields(turn, airfield_.Navaid.Identifier, radial, Course());
}

std::string LegWriter::DmeArc(const Fix& goal) {
    const Fix& navaid = airfield_.Navaid;
    const double radius = DistanceNm(navaid.Position, position_);
    const double from = airfield_.Course(navaid.Position, position_);
    const double to = airfield_.Course(navaid.Position, goal.Position);
    const int turn = static_cast<int>(TurnDirection(from, to));
    const double sweep = std::max(std::abs(SignedAngleDifference(to, from)) - 10, 15.0);
    const double radial = NormalizeCourse(from + Clockwise(turn, sweep));
    Reach(FixWithin(kOnTheArcNm, airfield_.Move(navaid.Position, radial, radius)));
    course_ = radial + Clockwise(turn, 90);
    return Fields(lastFix_.Identifier, position_, turn, navaid.Identifier, radial, radius, from);
}

std::string LegWriter::RadiusArc(const Fix& goal) {
    constexpr double kRadius = 2.5;
    constexpr double kSweep = 60;
    const int turn = TurnTowards(goal);
    const PointLatLon abeam = airfield_.Move(position_, course_ + Clockwise(turn, 90), kRadius);
    const Fix centre = FixWithin(kOnTheArcNm, abeam);
    course_ += Clockwise(turn, kSweep);
    Reach(FixWithin(kOnTheArcNm,
                    airfield_.Move(centre.Position, course_ - Clockwise(turn, 90), kRadius)));
    return Fields(lastFix_.Identifier, position_, turn, centre.Identifier, kSweep, kRadius);
}

// The first turn leads away from the side that the reversal turns to.
std::string LegWriter::ProcedureTurn(const Fix& goal) {
    const int turn = dice_.Percent(60) ? kRight : kLeft;
    course_ = airfield_.Course(airfield_.Position, goal.Position);
    const double limit = std::round(DistanceNm(position_, goal.Position)) + 3;
    const double firstTurn = WholeCourse(course_ - Clockwise(turn, 45));
    std::string columns = Fields(lastFix_.Identifier, lastFix_.Position, turn, lastFix_.Identifier,
                                 firstTurn, limit, Course(), "03");
    Advance(limit);
    return columns;
}

std::string LegWriter::Hold(bool timed) {
    const int turn = dice_.Percent(73) ? kRight : kLeft;
    return Fields(Located(lastFix_, turn, false), Course(), timed ? 60.0 : 4.0);
}

std::string LegWriter::Located(const Fix& fix, std::optional<int> turn, bool withNavaid) const {
    const Fix& navaid = airfield_.Navaid;
    std::string text = Fields(fix.Identifier, fix.Position);
    if (turn) text = Fields(text, *turn);
    if (!withNavaid) return Fields(text, kAbsent, 0.0, 0.0);
    return Fields(text, navaid.Identifier, airfield_.Course(navaid.Position, fix.Position),
                  DistanceNm(navaid.Position, fix.Position));
}

int LegWriter::TurnTowards(const Fix& goal) const {
    return static_cast<int>(TurnDirection(Course(), airfield_.Course(position_, goal.Position)));
}

// Whole degrees, which the files write as 305.0.
double LegWriter::Course() const {
    return WholeCourse(course_);
}

void LegWriter::Advance(double distance) {
    position_ = airfield_.Move(position_, Course(), distance);
}

void LegWriter::Reach(const Fix& fix) {
    lastFix_ = fix;
    position_ = fix.Position;
}
