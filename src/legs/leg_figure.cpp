/*
 * Gathers the path and the marks that a leg draws, and steps arcs into points that are added to
 * both.
 */
#include "legs/leg_figure.h"

#include <utility>

#include "legs/real_position.h"
#include "properties/diagnostics.h"

void LegFigure::BeginAt(std::optional<PointLatLon> point) {
    if (point != planEnd_) LineTo(point);
}

void LegFigure::LineTo(std::optional<PointLatLon> point) {
    if (const auto real = IfReal(point)) path_.push_back(*real);
}

void LegFigure::AddArc(const TurnArc& arc) {
    // The arc's angles are magnetic, so the declination at its centre is applied to all its
    // points.
    AddArcPoints(arc, arc.Sweep(), Declination(arc.Center, settings_.Magnetic));
}

void LegFigure::AddTrueArc(const TurnArc& arc, double sweep) {
    AddArcPoints(arc, sweep, 0);
}

void LegFigure::Mark(std::optional<PointLatLon> point, std::string label) {
    if (const auto real = IfReal(point)) marks_.push_back({*real, std::move(label)});
}

void LegFigure::Report(const std::string& title, const std::string& text) {
    diagnostics_.Report(title, text);
}

void LegFigure::AddArcPoints(const TurnArc& arc, double sweep, double declination) {
    double turned = 0;
    // A sweep of 90 in steps of 30 gives points at 0, 30 and 60. The step has to be above zero for
    // the loop to end.
    while (turned < sweep) {
        const PointLatLon point = PointLatLon::FromCourseDistance(
            arc.Center, Turned(arc.StartAngle, arc.Side, turned), arc.Radius, declination);
        LineTo(point);
        Mark(point);
        turned += settings_.AngleSeparation;
    }
}
