#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/world/airfield.h"

// How a leg line says where its fix lies: not at all, by naming the airport's navaid alone, or by
// the fix's bearing and distance from that navaid.
enum class Placing { Alone, NavaidOnly, FromNavaid };

// Fixes closer than this to where an arc would have them are taken to lie on it.
inline constexpr double kOnTheArcNm = 0.1;

// Writes the leg lines of one airport by flying them: each leg starts where the last one ended,
// and its values follow from there.
class LegWriter {
public:
    LegWriter(const Airfield& airfield, Atlas& atlas, Dice& dice)
        : airfield_(airfield), atlas_(atlas), dice_(dice) {}

    // `climb` is the change of altitude with each leg, in feet. An IF right after places its fix
    // as `placing` says.
    void StartAt(const Fix& fix, double course, int altitude, int climb,
                 Placing placing = Placing::Alone);

    // The course on which the legs reach their goal, as a transition ends on the final approach
    // course. An arc that is last, or that a CF to the goal follows, ends on its line, an FD or
    // FC before that CF flies out past the goal, for a base turn back onto it, and a hold that is
    // last is flown on it.
    void JoinOn(double course) { joinCourse_ = course; }

    // The lines of those legs ("CA DF TF"). The last of them that flies to a fix ends at `goal`.
    std::string Fly(std::string_view codes, const Fix& goal);

    // One of the airport's fixes, or a new one right there.
    Fix FixWithin(double distance, PointLatLon position);

private:
    std::string Columns(std::string_view code, const Fix& goal, int fixesToGo);
    std::string Constraints(std::string_view code);

    Fix NextFix(const Fix& goal, int fixesToGo);
    std::string ToFix(std::string_view code, const Fix& fix);
    std::string FromFix(std::string_view code, const Fix& goal);
    std::string ToDmeDistance(std::string_view code, const Fix& goal);
    std::string ToIntercept(const Fix& goal);
    std::string ToRadial(const Fix& goal);
    std::string DmeArc(const Fix& goal);
    std::string DmeArcOntoCourse(const Fix& goal);
    PointLatLon BaseTurnStart(const Fix& goal);
    std::string RadiusArc(const Fix& goal);
    std::string ProcedureTurn(const Fix& goal);
    std::string Hold(bool timed);

    // The fix as the leg lines give it, and where it lies from the airport's navaid.
    std::string Located(const Fix& fix, std::optional<int> turn, Placing placing) const;
    int TurnTowards(const Fix& goal) const;
    double Course() const;
    void Advance(double distance);
    void Reach(const Fix& fix);

    const Airfield& airfield_;
    Atlas& atlas_;
    Dice& dice_;
    std::vector<Fix> fixes_;
    Fix lastFix_;
    PointLatLon position_;
    double course_ = 0;
    double interceptAngle_ = 0;  // how far the next CF's course lies off the direct one
    Placing ifPlacing_ = Placing::Alone;
    std::optional<double> joinCourse_;
    bool joinsNow_ = false;  // the leg being written is the one that leads onto joinCourse_
    std::optional<double> nextCfCourse_;
    int nextCfTurn_ = 0;
    int altitude_ = 0;
    int climb_ = 0;
};
