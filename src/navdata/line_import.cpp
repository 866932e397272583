/*
 * Splits lines of the NavData files into fields and appends them as rows to the import tables.
 * Fields are consumed from left to right, so the order of the reads is the file format. Airports,
 * navaids and waypoints also hand their position to a separate writer. Runways and segments carry
 * no parent in their line and take the last airport or airway appended, so lines must arrive in
 * file order.
 */
#include "navdata/line_import.h"

#include "navdata/import_tables.h"
#include "navdata/navdata_file.h"
#include "navdata/procedure_folder.h"
#include "platform/fields.h"

namespace {

// Drops the first field, the letter that the caller has already tested.
Fields FieldsAfterKind(std::string_view line) {
    Fields fields(line);
    fields.Text();
    return fields;
}

// Takes exactly two fields, latitude and then longitude; the braces guarantee that order.
PointLatLon ImportPosition(PositionWriter& positions, Fields& fields) {
    const PointLatLon at{fields.Real(), fields.Real()};
    positions.Append(at);
    return at;
}

void ImportAirport(ImportTables& tables, Fields fields, ProcedureFolder& procedures) {
    const std::string_view identifier = fields.Text();
    const std::string_view name = fields.Text();
    // Must stay between the name and the list below, because the coordinates sit there in the
    // line.
    const PointLatLon at = ImportPosition(tables.AirportPosition, fields);
    tables.Airport.Append({"A", identifier, name, at.latitude, at.longitude, fields.Int(),
                           fields.Int(), fields.Int(), fields.Int()});
    // Comes after the airport's row has been appended, so LastId already refers to this airport.
    procedures.Import(tables, identifier);
}

void ImportRunway(ImportTables& tables, Fields fields) {
    // A braced list is evaluated in order, so each call reads the next field. Moving an entry
    // would change both the column and the field it is read from.
    tables.Runway.Append({
        tables.Airport.LastId(),
        fields.Text(),  // designator
        fields.Int(),   // heading
        fields.Int(),   // length
        fields.Int(),   // width
        fields.Int(),   // has an ILS
        fields.Real(),  // its frequency
        fields.Int(),   // its heading
        fields.Real(),  // threshold latitude
        fields.Real(),  // threshold longitude
        fields.Int(),   // threshold elevation
        fields.Real(),  // glide slope angle
        fields.Int(),   // threshold crossing height
        fields.Int(),   // surface
        fields.Int(),   // status
    });
}

void ImportSegment(ImportTables& tables, Fields fields) {
    tables.AtsRouteSegment.Append({
        tables.AtsRoute.LastId(), fields.Text(), fields.Real(), fields.Real(),  // from
        fields.Text(), fields.Real(), fields.Real(),                            // to
        fields.Int(), fields.Int(),  // inbound and outbound course
        fields.Real()                // distance
    });
}

}  // namespace

// The first letter decides, and other lines fall through both tests.
void ImportAirportLine(ImportTables& tables, std::string_view line, ProcedureFolder& procedures) {
    if (line.starts_with('A')) ImportAirport(tables, FieldsAfterKind(line), procedures);
    if (line.starts_with('R')) ImportRunway(tables, FieldsAfterKind(line));
}

void ImportNavaidLine(ImportTables& tables, std::string_view line) {
    Fields fields(line);
    const std::string_view identifier = fields.Text();
    const std::string_view name = fields.Text();
    const double frequency = fields.Real();
    // Navaid lines have no kind letter; the fourth field tells a VOR from an NDB, with 0 meaning
    // NDB.
    const bool isVor = fields.Int() != 0;
    const int32_t hasDme = fields.Int();
    const int32_t range = fields.Int();
    // The position and the row must go to the same kind of navaid, so both choices depend on
    // isVor.
    const PointLatLon at = ImportPosition(isVor ? tables.VorPosition : tables.NdbPosition, fields);
    TableWriter& navaids = isVor ? tables.Vor : tables.Ndb;
    navaids.Append({isVor ? "V" : "N", identifier, name, frequency, hasDme, range, at.latitude,
                    at.longitude, fields.Int(), fields.Text(), fields.Int()});
}

void ImportWaypointLine(ImportTables& tables, std::string_view line) {
    Fields fields(line);
    const std::string_view identifier = fields.Text();
    const PointLatLon at = ImportPosition(tables.WaypointPosition, fields);
    tables.Waypoint.Append({"W", identifier, at.latitude, at.longitude, fields.Text()});
}

void ImportAirwayLine(ImportTables& tables, std::string_view line) {
    // Only the airway's name is kept; further fields on the line are ignored.
    if (line.starts_with('A')) tables.AtsRoute.Append({FieldsAfterKind(line).Text()});
    if (line.starts_with('S')) ImportSegment(tables, FieldsAfterKind(line));
}
