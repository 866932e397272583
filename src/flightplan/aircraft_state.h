// Where the aircraft is and how fast it moves, read from the host and put into the plan's units.
#pragma once

#include "geo/point_lat_lon.h"

PointLatLon ReadAircraftPosition();
float ReadAircraftAltitude();  // feet
float ReadGroundSpeed();       // knots
