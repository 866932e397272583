#pragma once

#include <optional>
#include <string>
#include <vector>

#include "legs/leg_settings.h"
#include "legs/turn_arc.h"

class Diagnostics;

// A point that explains a leg's geometry in debug mode.
struct ConstructionPoint {
    PointLatLon Position;
    std::string Label;  // empty for a plain dot
};

// What a leg traces of itself. A position that is missing or not real is left out.
class LegFigure {
public:
    // `planEnd` is the last point of the plan before this leg.
    LegFigure(std::optional<PointLatLon> planEnd, PointLatLon rowPosition,
              const LegSettings& settings, Diagnostics& diagnostics)
        : planEnd_(planEnd),
          rowPosition_(rowPosition),
          settings_(settings),
          diagnostics_(diagnostics) {}

    // Makes it the first point, unless the plan is there already.
    void BeginAt(std::optional<PointLatLon> point);

    // To the leg's point, or to the one that its row has borrowed in place of it.
    void LineToRowPosition() { LineTo(rowPosition_); }
    void LineTo(std::optional<PointLatLon> point);

    // An arc stops less than one step short of its end, and the next line closes it.
    void AddArc(const TurnArc& arc);
    // For an arc whose angles are true bearings.
    void AddTrueArc(const TurnArc& arc, double sweep);

    void Mark(std::optional<PointLatLon> point, std::string label = {});
    void HideIcon() { hasIcon_ = false; }
    void Report(const std::string& title, const std::string& text);

    const std::vector<PointLatLon>& Path() const { return path_; }
    const std::vector<ConstructionPoint>& Marks() const { return marks_; }
    bool HasIcon() const { return hasIcon_; }

private:
    void AddArcPoints(const TurnArc& arc, double sweep, double declination);

    std::optional<PointLatLon> planEnd_;
    PointLatLon rowPosition_;
    LegSettings settings_;
    Diagnostics& diagnostics_;
    std::vector<PointLatLon> path_;
    std::vector<ConstructionPoint> marks_;
    bool hasIcon_ = true;
};
