#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "geo/angles.h"
#include "geo/point_lat_lon.h"

// A leg as its line gives it. Only what the measure needs is read.
struct PublishedLeg {
    std::string Line;
    std::string Code;
    std::string Fix;
    PointLatLon Position;
    double Course = 0;           // magnetic, of a CF
    Turn Side = Turn::Shortest;  // of a CF, when one is prescribed
    bool HasBearing = false;     // an IF that says where its fix lies from a navaid
};

// One header line and its legs: "APPTR", "FINAL", "SID" or "STAR", the name and the part: a
// runway, a transition's fix or "ALL"; of an approach transition, always its fix.
struct PublishedPart {
    std::string Kind;
    std::string Name;
    std::string Part;
    std::vector<PublishedLeg> Legs;
};

std::vector<PublishedPart> ReadProcedureFile(const std::filesystem::path& path);
