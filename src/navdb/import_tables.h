/*
 * Owns one TableWriter per imported table and hands them out by name, procedure type or leg code.
 * Importers share these writers, so the LastId of one table can serve as the key that a row in
 * another refers to. Rows may wait in any writer until Flush.
 */
#pragma once

#include <array>
#include <deque>

#include "navdb/leg_code.h"
#include "navdb/procedure_type.h"
#include "navdb/table_writer.h"

// A writer for every table that the NavData files fill.
class ImportTables {
    // First, because the references below are made from them.
    SqliteConnection& connection_;
    // A deque, because adding at its end leaves references to earlier writers valid; a vector
    // would move them as it grew.
    std::deque<TableWriter> writers_;

public:
    explicit ImportTables(SqliteConnection& connection);
    // A copy's references would still point to the writers of the original.
    ImportTables(const ImportTables&) = delete;
    ImportTables& operator=(const ImportTables&) = delete;

    TableWriter& Airport = Add("Airport");
    TableWriter& AirportPosition = Add("AirportPosition");
    TableWriter& Runway = Add("Runway");
    TableWriter& Vor = Add("Vor");
    TableWriter& VorPosition = Add("VorPosition");
    TableWriter& Ndb = Add("Ndb");
    TableWriter& NdbPosition = Add("NdbPosition");
    TableWriter& Waypoint = Add("Waypoint");
    TableWriter& WaypointPosition = Add("WaypointPosition");
    TableWriter& AtsRoute = Add("AtsRoute");
    TableWriter& AtsRouteSegment = Add("AtsRouteSegment");
    TableWriter& Procedure = Add("Procedure");
    TableWriter& WaypointType = Add("WaypointType");

    TableWriter& Of(ProcedureType type) { return *procedures_[static_cast<size_t>(type)]; }
    // Leg codes start at 1: AF is at index 0 and HM, 23, at index 22.
    TableWriter& Of(LegCode code) { return *legs_[static_cast<size_t>(code) - 1]; }

    void Flush();

private:
    TableWriter& Add(std::string_view table) { return writers_.emplace_back(connection_, table); }

    // In the order of ProcedureType, whose value is the index.
    std::array<TableWriter*, 4> procedures_ = {&Add("Sid"), &Add("Star"),
                                               &Add("ApproachTransition"), &Add("FinalApproach")};
    std::vector<TableWriter*> legs_;
};
