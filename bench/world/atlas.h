#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/world/dice.h"
#include "geo/point_lat_lon.h"

struct Place {
    PointLatLon Position;
    std::string Country;
};

struct Fix {
    std::string Identifier;
    PointLatLon Position;
};

enum class Beacon { Vor, Ndb };

// Where things are: makes up places, clustered around the cities of a few busy regions, and keeps
// the waypoints and navaids that were put there.
class Atlas {
public:
    explicit Atlas(Dice& dice);

    Place RandomPlace();
    std::string CountryAt(PointLatLon position) const;

    Fix AddWaypoint(PointLatLon position);
    Fix AddWaypoint(std::string identifier, PointLatLon position);
    Fix AddNavaid(Beacon kind, const std::string& identifier, PointLatLon position);

    // The same VOR or waypoint for all positions in one cell of a grid, so that airways cross at
    // fixes and procedures join them.
    Fix EnrouteFixNear(PointLatLon position);

    // Scatter more over the world until there are that many.
    void FillNavaids(int vors, int all);
    void FillWaypoints(int all);

    std::string NavaidsFile() const;
    std::string WaypointsFile() const;

private:
    Dice& dice_;
    std::vector<PointLatLon> cities_;
    std::map<std::pair<int, int>, Fix> enrouteFixes_;
    std::vector<std::string> waypointLines_;
    std::vector<std::string> navaidLines_;
    int vors_ = 0;
};
