#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/world/airfield.h"

// Writes the leg lines of one airport by flying them: each leg starts where the last one ended,
// and its values follow from there.
class LegWriter {
public:
    LegWriter(const Airfield& airfield, Atlas& atlas, Dice& dice)
        : airfield_(airfield), atlas_(atlas), dice_(dice) {}

    // `climb` is the change of altitude with each leg, in feet.
    void StartAt(const Fix& fix, double course, int altitude, int climb);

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
    std::string ToDmeDistance(std::string_view code);
    std::string ToIntercept(const Fix& goal);
    std::string ToRadial(const Fix& goal);
    std::string DmeArc(const Fix& goal);
    std::string RadiusArc(const Fix& goal);
    std::string ProcedureTurn(const Fix& goal);
    std::string Hold(bool timed);

    // The fix as the leg lines give it, and where it lies from the airport's navaid.
    std::string Located(const Fix& fix, std::optional<int> turn, bool withNavaid) const;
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
    int altitude_ = 0;
    int climb_ = 0;
};
