/*
 * Keeps the rows and choices of a pick in progress. Each step queries the database from the
 * choices before it and resets what follows, and TakeRoute joins the results into a route.
 */
#include "airways/route_lists.h"

#include <utility>

#include "airways/route_building.h"
#include "platform/numbers.h"

void RouteLists::ListFrom(SqliteDatabase& database, const std::string& fix) {
    *this = {};
    via_ = FindSegmentsLeaving(database, fix);
    if (!via_.empty()) from_ = fix;
}

bool RouteLists::ChooseVia(SqliteDatabase& database, int32_t row) {
    const AirwaySegment* via = GetAtOrNull(via_, row);
    if (from_.empty() || !via) return false;
    end_ = FollowAirway(database, via->RouteId, from_);
    // An airway that leads no further counts as not chosen, which makes ChooseEnd refuse.
    chosenVia_ = end_.empty() ? kNoRow : row;
    chosenEnd_ = kNoRow;
    preview_.clear();
    return true;
}

bool RouteLists::ChooseEnd(SqliteDatabase& database, int32_t row) {
    const RouteSegment* last = GetAtOrNull(end_, row);
    // This also keeps kNoRow from being used as an index into via_ below.
    if (chosenVia_ == kNoRow || !last) return false;
    preview_ =
        FollowAirwayTo(database, via_[chosenVia_].RouteId, from_, last->Waypoint2.Identifier);
    chosenEnd_ = preview_.empty() ? kNoRow : row;
    return true;
}

std::optional<Route> RouteLists::TakeRoute() {
    if (chosenEnd_ == kNoRow) return std::nullopt;
    Route route = RouteAlong(from_, via_[chosenVia_].RouteIdentifier,
                             end_[chosenEnd_].Waypoint2.Identifier, std::move(preview_));
    *this = {};
    return route;
}

void RouteLists::ForgetChoices() {
    // ChooseVia tests from_ and ChooseEnd tests chosenVia_, so clearing these blocks both.
    from_.clear();
    chosenVia_ = kNoRow;
    chosenEnd_ = kNoRow;
}
