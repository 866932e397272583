/*
 * Writes the plan as a table of path points, in row order, skipping rows without a waypoint. The
 * whole text is built in memory before the file is touched.
 */
#include "flightplan/route_log.h"

#include <string>

#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

constexpr char kPath[] = "route_log.csv";
constexpr char kHeader[] =
    "NAME\tLATITUDE\tLONGITUDE\tALTITUDE\tSPEED\tDISTANCE\tTOTAL "
    "DISTANCE\tCOURSE\tLineStringColor\n";
constexpr size_t kMaxNameLength = 255;

// Only the name and the position belong to the point; the other figures are the row's and repeat
// on each of its points.
std::string PointLine(const std::string& name, PointLatLon point,
                      const FlightPlanWaypoint& waypoint) {
    std::string line;
    for (const std::string& field :
         {name.substr(0, kMaxNameLength), FormatGeneral(point.latitude),
          FormatGeneral(point.longitude), std::to_string(waypoint.GetAltitude()),
          std::to_string(waypoint.GetSpeed()),
          FormatGeneral(waypoint.LegDistance.value_or(kUnsetValue)),
          FormatGeneral(waypoint.TotalDistance),
          std::to_string(waypoint.Course.value_or(kUnsetValue))}) {
        line += field + '\t';
    }
    return line + "Yellow\n";
}

}  // namespace

void WriteRouteLog(const FlightPlan& plan) {
    std::string text = kHeader;
    int lineNumber = 0;
    for (const FlightPlanElement& row : plan.Rows) {
        if (!row.Waypoint) continue;
        int pointIndex = 0;
        for (const PointLatLon& point : row.Points()) {
            // The first number runs on from 1 through the file, the last restarts at 0 in each
            // row: 3-ABC-1 is the third line and the second point of ABC.
            const std::string name = std::to_string(++lineNumber) + '-' + row.Waypoint->Name + '-' +
                                     std::to_string(pointIndex++);
            text += PointLine(name, point, *row.Waypoint);
        }
    }
    ClearFile(kPath);
    AppendToFile(kPath, text);
}
