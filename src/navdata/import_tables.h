#pragma once

#include <array>
#include <deque>

#include "navdata/position_writer.h"
#include "navdata/table_writer.h"
#include "navdb/data_file.h"
#include "navdb/leg_code.h"
#include "navdb/procedure_type.h"

// A writer for every table that the NavData files fill.
class ImportTables {
    // First, because the references below are made from them.
    SqliteConnection& connection_;
    std::deque<TableWriter> writers_;

public:
    explicit ImportTables(SqliteConnection& connection);
    ImportTables(const ImportTables&) = delete;
    ImportTables& operator=(const ImportTables&) = delete;

    TableWriter& Airport = Add("Airport");
    TableWriter& Runway = Add("Runway");
    TableWriter& Vor = Add("Vor");
    TableWriter& Ndb = Add("Ndb");
    TableWriter& Waypoint = Add("Waypoint");
    TableWriter& AtsRoute = Add("AtsRoute");
    TableWriter& AtsRouteSegment = Add("AtsRouteSegment");
    TableWriter& Procedure = Add("Procedure");
    TableWriter& WaypointType = Add("WaypointType");

    PositionWriter AirportPosition{connection_, "AirportPosition"};
    PositionWriter VorPosition{connection_, "VorPosition"};
    PositionWriter NdbPosition{connection_, "NdbPosition"};
    PositionWriter WaypointPosition{connection_, "WaypointPosition"};

    TableWriter& Of(ProcedureType type) { return *procedures_[static_cast<size_t>(type)]; }
    TableWriter& Of(LegCode code) { return *legs_[static_cast<size_t>(code) - 1]; }

    // Writes the rows that are still waiting.
    void Flush();

    // When the whole of that file has been read.
    void WritePositions(DataFile file);

private:
    TableWriter& Add(std::string_view table) { return writers_.emplace_back(connection_, table); }

    std::array<TableWriter*, 4> procedures_ = {&Add("Sid"), &Add("Star"),
                                               &Add("ApproachTransition"), &Add("FinalApproach")};
    std::vector<TableWriter*> legs_;
};
