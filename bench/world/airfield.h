#pragma once

#include <string>
#include <vector>

#include "bench/world/atlas.h"

struct RunwayEnd {
    std::string Name;
    int Heading = 0;
    int LengthFeet = 0;
    PointLatLon Threshold;
};

// An airport and its surroundings, where all courses are magnetic.
struct Airfield {
    std::string Identifier;
    std::string Name;
    PointLatLon Position;
    int Elevation = 0;
    double Declination = 0;
    std::vector<RunwayEnd> Runways;
    Fix Navaid;  // on the field; only airports with procedures have one

    PointLatLon Move(PointLatLon from, double course, double distance) const;
    double Course(PointLatLon from, PointLatLon to) const;
};

// The busiest first, beginning with the two hubs.
std::vector<Airfield> MakeAirfields(int airports, int runwayEnds, Atlas& atlas, Dice& dice);

std::string AirportsFile(std::vector<Airfield> airfields);
