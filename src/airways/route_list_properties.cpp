/*
 * Shows the three lists of RouteLists to a gauge through properties and passes its picks on. For
 * each list the gauge sets an index property and then reads the name, position, courses and
 * distance of that row, which are looked up at each read. Picking a fix, an airway row and an end
 * row in turn fills the next list and rewinds the indexes into the replaced ones. RouteListApply
 * takes the finished piece out of the lists and gives it to the editor to commit.
 */
#include "airways/route_list_properties.h"

#include <utility>

namespace {

// One line of a list: a name and a position, with the courses and the length of a segment.
struct ListEntry {
    RouteFix Fix;
    RouteSegment Segment;
};

// The name is the airway's, while the position is that of the fix it leaves.
ListEntry ViaEntry(const RouteLists& lists, size_t row) {
    const AirwaySegment& via = lists.Via()[row];
    return {{via.RouteIdentifier, via.Segment.Waypoint1.Position}, via.Segment};
}

ListEntry EndEntry(const RouteLists& lists, size_t row) {
    return {lists.End()[row].Waypoint2, lists.End()[row]};
}

// The preview lists points, each with the segment that arrives at it. The first borrows the one
// that leaves it.
ListEntry PreviewEntry(const RouteLists& lists, size_t point) {
    // Segments A-B and B-C give three points: A with A-B, B with A-B, and C with B-C. The list
    // must not be empty, which the range check in RegisterListView sees to.
    const std::vector<RouteSegment>& segments = lists.Preview();
    return {point < segments.size() ? segments[point].Waypoint1 : segments.back().Waypoint2,
            segments[point == 0 ? 0 : point - 1]};
}

size_t PreviewSize(const RouteLists& lists) {
    return lists.Preview().empty() ? 0 : lists.Preview().size() + 1;
}

struct ListView {
    size_t (*Size)(const RouteLists&);
    ListEntry (*Entry)(const RouteLists&, size_t);
    NumberProperty Index;
    NumberProperty Number;
    TextProperty Name;
    NumberProperty Latitude;
    NumberProperty Longitude;
    NumberProperty InboundCourse;
    NumberProperty OutboundCourse;
    NumberProperty Distance;
};

// In the order of the picks, on which RewindLists relies. The handlers keep references to these
// entries, so they must outlive them.
constexpr ListView kListViews[] = {
    {[](const RouteLists& lists) { return lists.Via().size(); }, ViaEntry,
     prop::RouteGetListViaIndex, prop::RouteGetListViaNumber, prop::RouteGetListViaCurrentName,
     prop::RouteGetListViaCurrentLatitude, prop::RouteGetListViaCurrentLongitude,
     prop::RouteGetListViaCurrentInboundCourse, prop::RouteGetListViaCurrentOutboundCourse,
     prop::RouteGetListViaCurrentDistance},
    {[](const RouteLists& lists) { return lists.End().size(); }, EndEntry,
     prop::RouteGetListEndIndex, prop::RouteGetListEndNumber, prop::RouteGetListEndCurrentName,
     prop::RouteGetListEndCurrentLatitude, prop::RouteGetListEndCurrentLongitude,
     prop::RouteGetListEndCurrentInboundCourse, prop::RouteGetListEndCurrentOutboundCourse,
     prop::RouteGetListEndCurrentDistance},
    {PreviewSize, PreviewEntry, prop::RouteGetListPreviewIndex, prop::RouteGetListPreviewNumber,
     prop::RouteGetListPreviewCurrentName, prop::RouteGetListPreviewCurrentLatitude,
     prop::RouteGetListPreviewCurrentLongitude, prop::RouteGetListPreviewCurrentInboundCourse,
     prop::RouteGetListPreviewCurrentOutboundCourse, prop::RouteGetListPreviewCurrentDistance},
};

void RegisterListView(PropertyHandlers& handlers, const PropertyRegistry& registry,
                      const RouteLists& lists, const ListView& view) {
    // Captures only reference parameters, so the handlers below can use their copies after this
    // function returns. A parameter passed by value would be gone by then.
    const auto entry = [&] {
        const int32_t index = registry.GetIndex(view.Index);
        // An index outside the list reads as a default entry; in an empty list that includes 0.
        const bool inside = index >= 0 && std::cmp_less(index, view.Size(lists));
        return inside ? view.Entry(lists, index) : ListEntry();
    };
    handlers.OnGet(view.Number, [&] { return view.Size(lists); });
    handlers.OnGet(view.Name, [=] { return entry().Fix.Identifier; });
    handlers.OnGet(view.Latitude, [=] { return entry().Fix.Position.latitude; });
    handlers.OnGet(view.Longitude, [=] { return entry().Fix.Position.longitude; });
    handlers.OnGet(view.InboundCourse, [=] { return entry().Segment.InboundCourse; });
    handlers.OnGet(view.OutboundCourse, [=] { return entry().Segment.OutboundCourse; });
    handlers.OnGet(view.Distance, [=] { return entry().Segment.Distance; });
}

// A list that was replaced is read from its top again, and so are those after it.
void RewindLists(PropertyRegistry& registry, NumberProperty firstIndex) {
    bool reached = false;
    for (const ListView& view : kListViews) {
        // With the End index as the first, End and Preview go back to 0 and Via stays.
        reached = reached || view.Index == firstIndex;
        if (reached) registry.Set(view.Index, 0);
    }
}

}  // namespace

void RegisterRouteListProperties(PropertyHandlers& handlers, PropertyRegistry& registry,
                                 SqliteDatabase& database, RouteLists& lists, RouteEditor& editor) {
    for (const ListView& view : kListViews) {
        RegisterListView(handlers, registry, lists, view);
    }
    handlers.OnGet(prop::RouteListFrom, [&] { return lists.From(); });
    handlers.OnGet(prop::RouteListVia, [&] { return lists.ChosenVia(); });
    handlers.OnGet(prop::RouteListEnd, [&] { return lists.ChosenEnd(); });

    handlers.OnSet(prop::RouteListFrom, [&](const std::string& fix) {
        // An empty fix leaves the lists as they are, whereas one that no airway leaves empties
        // them.
        if (fix.empty()) return;
        lists.ListFrom(database, fix);
        RewindLists(registry, prop::RouteGetListViaIndex);
    });
    handlers.OnSet(prop::RouteListVia, [&](double row) {
        // A refused row changes no list, so the indexes stay too.
        if (!lists.ChooseVia(database, ToIndex(row))) return;
        RewindLists(registry, prop::RouteGetListEndIndex);
    });
    handlers.OnSet(prop::RouteListEnd, [&](double row) {
        if (!lists.ChooseEnd(database, ToIndex(row))) return;
        RewindLists(registry, prop::RouteGetListPreviewIndex);
    });
    handlers.OnSet(prop::RouteListApply, [&](double target) {
        // Taking the piece empties the lists, hence the rewind of all three indexes.
        std::optional<Route> route = lists.TakeRoute();
        if (!route) return;
        RewindLists(registry, prop::RouteGetListViaIndex);
        editor.Commit(std::move(*route), target);
    });
}
