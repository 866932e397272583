// The base of the 23 leg classes, one for each ARINC 424 path terminator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geo/angles.h"
#include "navdb/leg_queries.h"

class LegContext;
class LegFigure;
struct LegNeighbours;

// Where the aircraft is when it begins a section.
struct SectionStart {
    std::optional<PointLatLon> Position;  // 0, 0 counts as unknown too
    double Altitude = 0;                  // feet
    std::optional<double> Track;          // the magnetic course on which it came there, if known
};

// A stored leg, and where it takes the aircraft. Despite the name, which is that of its table, a
// WaypointType is a whole leg and not a kind of waypoint.
class WaypointType : public LegRecord {
public:
    virtual ~WaypointType() = default;

    // The name on the map and in lists: the fix, or a text in brackets for a leg that has none.
    const std::string& GetLabel() const { return label_; }

    // Where the leg ends, or the one position that stands for it. A point that is there is real.
    const std::optional<PointLatLon>& GetPoint() const { return point_; }

    // The course or heading in degrees.
    std::optional<double> GetCourse() const { return course_; }

    // The course from which the next leg turns. For most legs it is the one that they show.
    std::optional<double> GetExitCourse() const { return exitCourse_ ? exitCourse_ : course_; }

    // True when the course says nothing, for the leg begins where the aircraft is. A preview shows
    // it as it is, but the plan's row takes the course that leads there.
    bool IsCourseOpen() const { return courseOpen_; }

    // Whether the exit course is one that the aircraft flies: an open course has none of its own.
    bool IsTrackKnown() const { return !trackUnknown_ || exitCourse_.has_value(); }

    // Where and how high the aircraft begins the section, for its first leg; none for the others.
    const std::optional<SectionStart>& GetSectionStart() const { return sectionStart_; }
    void SetSectionStart(const SectionStart& start) { sectionStart_ = start; }

    // The second pass: works out what depends on the legs around this one. The first pass, which
    // needs the leg alone, is the constructor.
    virtual void Connect(const LegNeighbours&, const LegContext&) {}

    // Traces the path that is flown. Unless a leg knows better, that is a line to its point.
    virtual void Trace(LegFigure& figure) const;

protected:
    WaypointType(const LegRecord& record, std::string label, std::optional<double> course);

    // The name of a leg that ends at a distance from a station: its fix, or, where the data leave
    // the fix blank, the station.
    static const std::string& FixOrStation(const LegDetails& details, const std::string& station);

    // None for a blank fix, which the data places at 0, 0.
    std::optional<PointLatLon> Fix() const;

    // The side that the procedure prescribes for the turn into this leg.
    Turn PrescribedTurn() const { return static_cast<Turn>(Details.TurnDirection); }
    Turn PrescribedTurnOr(Turn side) const {
        return PrescribedTurn() == Turn::Shortest ? side : PrescribedTurn();
    }

    // A position that is not real leaves the leg without a point.
    void SetPoint(std::optional<PointLatLon> point);
    void SetCourse(std::optional<double> course) { course_ = course; }
    void SetExitCourse(double course) { exitCourse_ = course; }
    void LeaveCourseOpen() { courseOpen_ = trackUnknown_ = true; }
    // For a course that is shown but not flown.
    void LeaveTrackUnknown() { trackUnknown_ = true; }

private:
    std::string label_;
    std::optional<PointLatLon> point_;
    std::optional<double> course_;
    std::optional<double> exitCourse_;
    bool courseOpen_ = false;
    bool trackUnknown_ = false;
    std::optional<SectionStart> sectionStart_;
};

// The legs of a section in flight order; none is null. An applied list shares its legs with the
// preview that it came from.
using LegList = std::vector<std::shared_ptr<const WaypointType>>;
