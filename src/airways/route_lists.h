#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "navdb/airway_queries.h"

// The lists from which a pilot picks a route piece in three steps: a fix, an airway that leaves it,
// and a fix further along. Each step undoes those after it, and a step out of turn does nothing.
// Every gauge sees the same lists.
class RouteLists {
public:
    static constexpr int32_t kNoRow = -1;

    void ListFrom(SqliteDatabase& database, const std::string& fix);

    // False when there is no such row to choose.
    bool ChooseVia(SqliteDatabase& database, int32_t row);
    bool ChooseEnd(SqliteDatabase& database, int32_t row);

    // The piece, once all three steps are taken. That empties the lists.
    std::optional<Route> TakeRoute();

    // The rows can still be read, but nothing can be chosen until a fix is listed again.
    void ForgetChoices();

    const std::string& From() const { return from_; }  // empty when no airway leaves the fix
    int32_t ChosenVia() const { return chosenVia_; }
    int32_t ChosenEnd() const { return chosenEnd_; }

    const std::vector<AirwaySegment>& Via() const { return via_; }
    const std::vector<RouteSegment>& End() const { return end_; }  // each offers its Waypoint2
    const std::vector<RouteSegment>& Preview() const { return preview_; }

private:
    std::string from_;
    std::vector<AirwaySegment> via_;
    int32_t chosenVia_ = kNoRow;
    std::vector<RouteSegment> end_;
    int32_t chosenEnd_ = kNoRow;
    std::vector<RouteSegment> preview_;
};
