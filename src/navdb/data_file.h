#pragma once

// The NavData files that fill the tables, in the order in which they are read.
enum class DataFile { Airports, Navaids, Waypoints, Airways };
