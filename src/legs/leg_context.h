#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geo/geodesy.h"
#include "legs/leg_settings.h"
#include "navdb/leg_code.h"
#include "navdb/points.h"

class Diagnostics;
class SqliteDatabase;

// Why the second pass could not complete a leg.
enum class LegProblem {
    NoPreviousPoint,
    NoPreviousTrack,  // a point and a course
    NoNeighbourTrack,
    NowhereToStart,
    NoIntersection,
};

// What the legs of one section are computed with. All courses are magnetic.
class LegContext {
public:
    LegContext(const LegSettings& settings, const Airport& airport, SqliteDatabase& database,
               Diagnostics& diagnostics)
        : settings_(settings), airport_(airport), database_(database), diagnostics_(diagnostics) {}

    const LegSettings& Settings() const { return settings_; }
    int32_t AirportElevation() const { return airport_.Elevation; }

    double Bearing(PointLatLon from, PointLatLon to) const;
    PointLatLon Project(PointLatLon from, double course, double distance) const;
    std::optional<PointLatLon> Intersect(Radial first, Radial second) const;
    // Where the track first has that distance from the station, if it ever has.
    std::optional<PointLatLon> ReachDme(Radial track, std::optional<PointLatLon> station,
                                        double distance) const;
    double ClimbDistance(double fromAltitude, double toAltitude) const;

    // Both report what they do not find. Identifiers repeat across the world, so a namesake that is
    // too far from the leg to be the one meant does not count.
    std::optional<PointLatLon> FindNavaid(LegCode code, const std::string& identifier,
                                          std::optional<PointLatLon> fix) const;
    std::optional<PointLatLon> FindArcCenter(const std::string& identifier, PointLatLon fix,
                                             double radius) const;

    std::optional<PointLatLon> FindNavaidSilently(const std::string& identifier,
                                                  std::optional<PointLatLon> fix) const;

    void Report(LegCode code, LegProblem problem) const;
    void Report(const std::string& title, std::string_view problem) const;

private:
    void ReportNotFound(LegCode code, const std::string& identifier) const;

    LegSettings settings_;
    const Airport& airport_;
    SqliteDatabase& database_;
    Diagnostics& diagnostics_;
};
