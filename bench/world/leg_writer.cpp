/*
 * Turns a string of two-letter leg codes into lines of text by flying the legs over the map. Fly
 * splits the codes, has Columns pick the function that formats a leg and moves the aircraft, and
 * adds the altitude and speed from Constraints. Position, course, last fix and altitude carry over
 * from leg to leg and from one Fly to the next, until StartAt sets them anew. Some legs also leave
 * a course, an angle or a turn behind for the CF that follows, which ToFix uses once and clears.
 */
#include "bench/world/leg_writer.h"

#include <algorithm>
#include <vector>

#include "bench/world/fields.h"
#include "geo/geodesy.h"

namespace {

constexpr int kLeft = static_cast<int>(Turn::Left);
constexpr int kRight = static_cast<int>(Turn::Right);
// How far a leg is taken to fly when it ends at an altitude or has no end of its own.
constexpr double kClimbLegNm = 4;

// A plain substring search. It works because `codes` has a space between its two-letter entries,
// so no match can straddle two of them.
bool IsOneOf(std::string_view code, std::string_view codes) {
    return codes.find(code) != std::string_view::npos;
}

// AF and RF end at fixes too, but work out their own, so they don't count towards the steps to the
// goal.
bool FliesToAFix(std::string_view code) {
    return IsOneOf(code, "CF DF TF");
}

double Clockwise(int turn, double angle) {
    return turn == kRight ? angle : -angle;
}

}  // namespace

// Drops the course to join, so JoinOn has to be called after this. The fixes made so far stay, for
// later procedures of the airport to share.
void LegWriter::StartAt(const Fix& fix, double course, int altitude, int climb, Placing placing) {
    Reach(fix);
    course_ = course;
    altitude_ = altitude;
    climb_ = climb;
    ifPlacing_ = placing;
    joinCourse_.reset();
}

std::string LegWriter::Fly(std::string_view codes, const Fix& goal) {
    std::vector<std::string_view> legs;
    // Two letters and a space for each leg: "CA DF TF" is cut at 0, 3 and 6.
    for (size_t i = 0; i < codes.size(); i += 3) {
        legs.push_back(codes.substr(i, 2));
    }
    auto fixesToGo = static_cast<int>(std::ranges::count_if(legs, FliesToAFix));
    std::string text;
    for (size_t i = 0; i < legs.size(); ++i) {
        const std::string_view code = legs[i];
        const std::string_view next = i + 1 < legs.size() ? legs[i + 1] : "";
        // True for a last leg with no fix left to fly to, such as the AF of "IF AF", and for the
        // leg right before the final CF, such as the AF of "IF AF CF". In "IF AF CI CF" the arc is
        // neither, and stays a plain one.
        joinsNow_ = joinCourse_ && (next.empty() ? fixesToGo == 0 : next == "CF" && fixesToGo == 1);
        text += std::string(code) + ",";
        if (IsOneOf(code, "HA HF HM")) {
            if (joinsNow_) course_ = *joinCourse_;  // a hold in lieu of a reversal
            const bool timed = dice_.Percent(50);
            text += Line(Hold(timed), Constraints(code), timed);
        } else {
            // A statement of its own, so that the dice fall for the columns before they fall for
            // the constraints.
            const std::string columns = Columns(code, goal, fixesToGo);
            text += Line(columns, Constraints(code));
        }
        // Counted down only after the leg is written: while it is being written, 1 means that this
        // leg is the one that ends at the goal.
        fixesToGo -= FliesToAFix(code);
    }
    return text;
}

Fix LegWriter::FixWithin(double distance, PointLatLon position) {
    const auto offset = [&](const Fix& fix) { return DistanceNm(fix.Position, position); };
    // With no fixes yet this is end(), and a new waypoint is made. The result is a copy, because a
    // later emplace_back may move the stored fixes.
    const auto nearest = std::ranges::min_element(fixes_, {}, offset);
    if (nearest != fixes_.end() && offset(*nearest) < distance) return *nearest;
    return fixes_.emplace_back(atlas_.AddWaypoint(position));
}

std::string LegWriter::Columns(std::string_view code, const Fix& goal, int fixesToGo) {
    if (FliesToAFix(code)) return ToFix(code, NextFix(goal, fixesToGo));
    // The placing holds for one IF only; the exchange puts it back to Alone.
    if (code == "IF") return Located(lastFix_, std::nullopt, std::exchange(ifPlacing_, {}));
    if (code == "AF") return joinsNow_ ? DmeArcOntoCourse(goal) : DmeArc(goal);
    if (code == "RF") return RadiusArc(goal);
    if (code == "PI") return ProcedureTurn(goal);
    if (code == "VM") return Fields(PointLatLon{}, 0, Course());
    if (IsOneOf(code, "FA FC FM")) return FromFix(code, goal);
    if (IsOneOf(code, "CD FD VD")) return ToDmeDistance(code, goal);
    if (IsOneOf(code, "CI VI")) return ToIntercept(goal);
    if (IsOneOf(code, "CR VR")) return ToRadial(goal);
    Advance(kClimbLegNm);  // CA and VA
    return Fields(0, Course());
}

std::string LegWriter::Constraints(std::string_view code) {
    const bool endsAtAltitude = code[1] == 'A';
    // An IF only marks the start, so it keeps the altitude as it is. The change counts even when
    // the dice leave the altitude out of the line: from 4500 with a climb of -500, the second leg
    // after the IF is at 3500 either way.
    if (code != "IF") altitude_ += endsAtAltitude ? 500 : climb_;
    const bool hasAltitude = endsAtAltitude || code.starts_with('H') || dice_.Percent(70);
    const bool hasSpeed = dice_.Percent(12);
    constexpr int kAtOrAbove = 2;
    // Multiplying by the flag writes 0 for a value that is absent, so the number of columns stays
    // the same.
    return Fields(hasAltitude * kAtOrAbove, hasAltitude * altitude_, 0, hasSpeed, hasSpeed * 220, 0,
                  0, 0);
}

Fix LegWriter::NextFix(const Fix& goal, int fixesToGo) {
    if (fixesToGo == 1) return goal;
    // Divides what is left evenly: with 28 NM and 4 fixes to go, the next one is 7 NM on. It is
    // worked out afresh for each leg, which absorbs the detour to a shared fix.
    const double step = DistanceNm(position_, goal.Position) / fixesToGo;
    const PointLatLon onTheWay =
        airfield_.Move(position_, airfield_.Course(position_, goal.Position), step);
    // The present position is a whole step away from there, so a radius below one step can't pick
    // the fix that the leg starts from.
    return FixWithin(0.9 * step, onTheWay);
}

std::string LegWriter::ToFix(std::string_view code, const Fix& fix) {
    // Distance and course have to be taken before Reach moves the position to the fix.
    const double distance = DistanceNm(position_, fix.Position);
    const double direct =
        airfield_.Course(position_, fix.Position) + std::exchange(interceptAngle_, 0);
    // A course left by an arc or a base turn wins over the direct one, so that the CF flies the
    // line to be joined.
    course_ = std::exchange(nextCfCourse_, std::nullopt).value_or(direct);
    Reach(fix);
    const std::string located = Located(fix, std::exchange(nextCfTurn_, 0),
                                        code == "CF" ? Placing::FromNavaid : Placing::Alone);
    return code == "DF" ? located : Fields(located, Course(), distance);
}

std::string LegWriter::FromFix(std::string_view code, const Fix& goal) {
    const std::string located =
        Located(lastFix_, 0, code == "FC" ? Placing::NavaidOnly : Placing::FromNavaid);
    // The leg before may have ended away from its last fix, but this one starts at the fix.
    position_ = lastFix_.Position;
    if (code != "FC") {
        Advance(kClimbLegNm);
        return Fields(located, Course());
    }
    double length = 3;
    if (joinsNow_) {
        const PointLatLon turnsBack = BaseTurnStart(goal);
        course_ = airfield_.Course(position_, turnsBack);
        // Rounded to the tenth that the line shows, so that the distance flown is the distance
        // written.
        length = std::round(DistanceNm(position_, turnsBack) * 10) / 10;
    } else {
        course_ = airfield_.Course(position_, goal.Position) + 20;
    }
    Advance(length);
    return Fields(located, Course(), length);
}

std::string LegWriter::ToDmeDistance(std::string_view code, const Fix& goal) {
    const Fix& navaid = airfield_.Navaid;
    // Beyond the present distance from the navaid: at 12.4 NM the leg ends at 18.
    double distance = std::round(DistanceNm(navaid.Position, position_)) + 6;
    if (code == "FD" && joinsNow_) {
        const PointLatLon turnsBack = BaseTurnStart(goal);
        course_ = airfield_.Course(navaid.Position, turnsBack);
        distance = std::round(DistanceNm(navaid.Position, turnsBack) * 10) / 10;
    } else if (code == "FD") {
        course_ += 15;
    }
    // The end is laid off from the navaid, not from where the leg began, so that it lies at the
    // written distance.
    position_ = navaid.Position;
    Advance(distance);
    const Fix fix = code == "FD" ? navaid : Fix{kAbsent};
    return Fields(fix.Identifier, fix.Position, 0, navaid.Identifier, 0.0, distance, Course(),
                  distance);
}

// This leg and the CF after it are the two equal sides of a flat triangle.
std::string LegWriter::ToIntercept(const Fix& goal) {
    const int turn = TurnTowards(goal);
    // If the goal bears 090 and the turn is to the right, this leg flies 070 and the CF 110. The
    // position stays put, so that ToFix measures the same direct course.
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
    // Stops 10 degrees short of the goal's radial but covers at least 15: turning right from
    // radial 100 with the goal on 160, the arc ends on 150, heading 240.
    const double sweep = std::max(std::abs(SignedAngleDifference(to, from)) - 10, 15.0);
    const double radial = NormalizeCourse(from + Clockwise(turn, sweep));
    Reach(FixWithin(kOnTheArcNm, airfield_.Move(navaid.Position, radial, radius)));
    course_ = radial + Clockwise(turn, 90);
    return Fields(lastFix_.Identifier, position_, turn, navaid.Identifier, radial, radius, from);
}

// The arc ends on the line of the course that it joins: at the goal when it is the last leg, else
// beyond it, where a CF flies that course to the goal. Of those, over half end 1 to 5 degrees of
// the arc short of the line.
std::string LegWriter::DmeArcOntoCourse(const Fix& goal) {
    const Fix& navaid = airfield_.Navaid;
    const double radius = DistanceNm(navaid.Position, position_);
    const double from = airfield_.Course(navaid.Position, position_);
    const double outbound = *joinCourse_ + 180;
    // Where the line, run back from the goal, leaves the arc's circle.
    double near = 0;
    double far = 3 * radius;
    // Halves the span between a point inside the circle and one outside it; 40 rounds leave next
    // to nothing of it. If no point tried is inside, `near` stays 0, which stands for the goal
    // itself.
    for (int step = 0; step < 40; ++step) {
        const double middle = (near + far) / 2;
        const bool inside =
            DistanceNm(navaid.Position, airfield_.Move(goal.Position, outbound, middle)) < radius;
        (inside ? near : far) = middle;
    }
    const PointLatLon onLine = airfield_.Move(goal.Position, outbound, near);
    double radial = airfield_.Course(navaid.Position, onLine);
    const int turn = static_cast<int>(TurnDirection(from, radial));
    if (near < kOnTheArcNm) {
        Reach(goal);
    } else {
        // Taken back against the turn, so that the arc stops before the line: a right turn to
        // radial 120 may end on 117.
        if (dice_.Percent(55)) radial -= Clockwise(turn, dice_.Uniform(1, 5));
        Reach(FixWithin(kOnTheArcNm, airfield_.Move(navaid.Position, radial, radius)));
        nextCfCourse_ = *joinCourse_;
    }
    course_ = radial + Clockwise(turn, 90);
    return Fields(lastFix_.Identifier, position_, turn, navaid.Identifier, radial, radius, from);
}

// Where an outbound leg ends for a base turn: 0.5 to 2 NM past the goal and 0.8 to 2 NM to one
// side of the course, so that the CF back to the goal, which turns towards the course, is 1 to 3
// NM long.
PointLatLon LegWriter::BaseTurnStart(const Fix& goal) {
    // The side as seen when flying outbound. To join 090 the leg goes out westwards, `right` ends
    // it north of the line, and a left turn leads back.
    const bool right = dice_.Percent(50);
    const PointLatLon behind =
        airfield_.Move(goal.Position, *joinCourse_ + 180, dice_.Uniform(0.5, 2));
    nextCfCourse_ = *joinCourse_;
    nextCfTurn_ = dice_.Percent(70) ? (right ? kLeft : kRight) : 0;
    return airfield_.Move(behind, *joinCourse_ + (right ? -90 : 90), dice_.Uniform(0.8, 2));
}

std::string LegWriter::RadiusArc(const Fix& goal) {
    constexpr double kRadius = 2.5;
    constexpr double kSweep = 60;
    const int turn = TurnTowards(goal);
    const PointLatLon abeam = airfield_.Move(position_, course_ + Clockwise(turn, 90), kRadius);
    const Fix centre = FixWithin(kOnTheArcNm, abeam);
    // Turning right from 090, the centre lies to the south, the new course is 150 and the end
    // bears 060 from the centre. The goal only decides the side.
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
    // Going out on 270 with a reversal to the right, the first turn is onto 225.
    const double firstTurn = WholeCourse(course_ - Clockwise(turn, 45));
    std::string columns = Fields(lastFix_.Identifier, lastFix_.Position, turn, lastFix_.Identifier,
                                 firstTurn, limit, Course(), "03");
    Advance(limit);
    return columns;
}

std::string LegWriter::Hold(bool timed) {
    const int turn = dice_.Percent(73) ? kRight : kLeft;
    return Fields(Located(lastFix_, turn, Placing::Alone), Course(), timed ? 60.0 : 4.0);
}

// Whatever the placing, three columns follow for the navaid, blank or zero where there is nothing
// to say; only the turn can be missing altogether.
std::string LegWriter::Located(const Fix& fix, std::optional<int> turn, Placing placing) const {
    const Fix& navaid = airfield_.Navaid;
    std::string text = Fields(fix.Identifier, fix.Position);
    if (turn) text = Fields(text, *turn);
    if (placing == Placing::Alone) return Fields(text, kAbsent, 0.0, 0.0);
    if (placing == Placing::NavaidOnly) return Fields(text, navaid.Identifier, 0.0, 0.0);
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
    // Flies the rounded course, so that the next leg starts where the written one leads.
    position_ = airfield_.Move(position_, Course(), distance);
}

void LegWriter::Reach(const Fix& fix) {
    lastFix_ = fix;
    position_ = fix.Position;
}
