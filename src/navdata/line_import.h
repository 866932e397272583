// What a line of each NavData file becomes. No line is an error: one of an unknown kind is passed
// over, and the fields that a short one lacks are empty or 0.
#pragma once

#include <string_view>

class ImportTables;
class ProcedureFolder;

// An airport, with all of its procedure file, or a runway of the last airport.
void ImportAirportLine(ImportTables& tables, std::string_view line, ProcedureFolder& procedures);

void ImportNavaidLine(ImportTables& tables, std::string_view line);
void ImportWaypointLine(ImportTables& tables, std::string_view line);

// An airway, or a segment of the last airway.
void ImportAirwayLine(ImportTables& tables, std::string_view line);
