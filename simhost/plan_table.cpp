/*
 * Builds a text table of the flight plan by reading gauge properties row by row. The row
 * properties answer for whichever row FlightPlanIndex selects, so RowLine sets that index before
 * the column helpers read anything. FormatPlanTable puts the caller's selection back at the end.
 * The header, the rows and the total go through Line, which keeps their columns aligned.
 */
#include "simhost/plan_table.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/numbers.h"

namespace {

// Indexed by the value of FlightPlanGetCreatedBy, so the order matters. Value 2 shows as blank,
// and one past the end makes at() throw.
constexpr std::array kSections = {"departure", "SID",         "",       "STAR", "transition",
                                  "final",     "destination", "missed", "user", "aircraft"};

using Columns = std::array<std::string, 7>;

std::string Line(char mark, const Columns& columns) {
    const auto& [row, via, fix, course, distance, speed, altitude] = columns;
    char buffer[128];
    // The precisions cut the section to 11 characters and the fix to 12, so that long names don't
    // push the later columns out of line.
    std::snprintf(buffer, sizeof buffer, "%c%3s  %-11.11s  %-12.12s %6s %7s %6s %9s", mark,
                  row.c_str(), via.c_str(), fix.c_str(), course.c_str(), distance.c_str(),
                  speed.c_str(), altitude.c_str());
    const std::string line = buffer;
    // Drops the padding that empty last columns leave behind.
    return line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
}

std::string Via(Gauge& gauge) {
    const std::string airway = gauge.Text("FlightPlanGetRouteCreatedByVia");
    // A leg that belongs to an airway shows the airway's name in place of its section.
    return airway.empty() ? kSections.at(ToInt32(gauge.Number("FlightPlanGetCreatedBy"))) : airway;
}

std::string Fix(Gauge& gauge) {
    return gauge.Text("FlightPlanGetWaypoint1Identifier") +
           (gauge.Number("FlightPlanGetIsHold") != 0 ? " hold" : "");
}

// A course or distance that is not known reads as a large negative number.
std::string Course(Gauge& gauge) {
    const int32_t course = ToInt32(gauge.Number("FlightPlanGetInboundCourse"));
    // Pads to three digits: 7 becomes 1007, and dropping the first digit leaves 007.
    return course < 0 ? "" : std::to_string(1000 + course % 1000).substr(1);
}

std::string Distance(Gauge& gauge) {
    const double distance = gauge.Number("FlightPlanGetDistance");
    return distance < 0 ? "" : FormatFixed(distance, 1);
}

std::string Speed(Gauge& gauge) {
    if (gauge.Number("FlightPlanIsSpeedSet") == 0) return "";
    const double speed = gauge.Number("FlightPlanSpeed");
    if (gauge.Number("FlightPlanIsSpeedMachFormat") == 0) return FormatFixed(speed, 0);
    // The Mach number comes as digits and a power of ten: 78 with a power of 2 gives M0.78.
    return "M" + FormatFixed(speed / std::pow(10, gauge.Number("FlightPlanSpeedDecimalPow")), 2);
}

// A and B stand for "at or above" and "at or below".
std::string Altitude(Gauge& gauge) {
    if (gauge.Number("FlightPlanIsAltitudeSet") == 0) return "";
    // Constraint 0 picks the blank, 1 picks A and 2 picks B. The blank holds the place of the
    // letter, so the digits line up in the right-aligned column.
    const char limit = " AB"[ToInt32(gauge.Number("FlightPlanAltitudeConstraint"))];
    if (gauge.Number("FlightPlanIsAltitudeFLFormat") != 0) {
        return "FL" + FormatFixed(gauge.Number("FlightPlanAltitudeFLFormat"), 0) + limit;
    }
    return FormatFixed(gauge.Number("FlightPlanAltitude"), 0) + limit;
}

std::string RowLine(Gauge& gauge, int32_t row) {
    gauge.Set("FlightPlanIndex", row);
    if (gauge.Number("FlightPlanGetIsTitle") != 0) {
        return "      -- " + gauge.Text("FlightPlanTitleName") + " --\n";
    }
    return Line(gauge.Number("FlightPlanStatus") != 0 ? '>' : ' ',
                {std::to_string(row), Via(gauge), Fix(gauge), Course(gauge), Distance(gauge),
                 Speed(gauge), Altitude(gauge)});
}

}  // namespace

std::string FormatPlanTable(Gauge& gauge) {
    const double selectedRow = gauge.Number("FlightPlanIndex");
    // The blank after "altitude" stands over the place of the limit letter.
    std::string table = Line(' ', {"row", "section", "fix", "course", "NM", "speed", "altitude "});
    for (int32_t row = 0; row < gauge.Number("FlightPlanGetNumber"); ++row) {
        table += RowLine(gauge, row);
    }
    gauge.Set("FlightPlanIndex", selectedRow);
    // The total falls in the distance column; the two columns left out are empty strings.
    return table + Line(' ', {"", "", "total", "",
                              FormatFixed(gauge.Number("FlightPlanWholeDistance"), 1)});
}
