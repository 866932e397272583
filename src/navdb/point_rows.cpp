/*
 * Turns a database row into an airport, navaid, waypoint or runway record. Each Read fills the
 * listed members from the row's columns, left to right, so a list must keep the order of its
 * table's columns: two swapped numbers would still compile. A position takes two columns, latitude
 * and longitude.
 */
#include "navdb/point_rows.h"

Airport ReadAirport(SqlRow& row) {
    Airport airport;
    row.Read(airport.Id, airport.Type, airport.Identifier, airport.Name, airport.Position,
             airport.Elevation, airport.TransitionAltitude, airport.TransitionLevel,
             airport.LongestRunway);
    return airport;
}

// Serves Ndb and Vor alike, so both tables must keep their columns in this one order.
Navaid ReadNavaid(SqlRow& row) {
    Navaid navaid;
    row.Read(navaid.Id, navaid.Type, navaid.Identifier, navaid.Name, navaid.Frequency,
             navaid.HasDme, navaid.Range, navaid.Position, navaid.Elevation, navaid.CountryCode,
             navaid.ExcludeFromAutoTune);
    return navaid;
}

Waypoint ReadWaypoint(SqlRow& row) {
    Waypoint waypoint;
    row.Read(waypoint.Id, waypoint.Type, waypoint.Identifier, waypoint.Position,
             waypoint.CountryCode);
    return waypoint;
}

RunwayRecord ReadRunway(SqlRow& row) {
    RunwayRecord runway;
    row.Read(runway.RunwayId, runway.AirportId, runway.IdCode, runway.Heading, runway.Length,
             runway.Width, runway.IlsAvailable, runway.IlsFrequency, runway.IlsHeading,
             runway.Threshold, runway.ElevationAtThreshold, runway.GlideSlopeAngle,
             runway.ThresholdOverflyingHeight, runway.SurfaceType, runway.RunwayStatus);
    return runway;
}
