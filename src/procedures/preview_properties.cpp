/*
 * Answers a gauge's reads about the SID, STAR and approach previews, one row at a time. The row
 * number comes from the registry, and the handlers look that row up again in the shared selection
 * state at every read, so a new index or a rebuilt preview shows at once and nothing has to be
 * refreshed here. An index outside the preview yields defaults rather than an error. The approach
 * keeps its transition and final legs in separate previews, which are joined here into one list.
 */
#include "procedures/preview_properties.h"

#include "geo/geodesy.h"
#include "procedures/selection_state.h"
#include "properties/property_handlers.h"
#include "properties/property_registry.h"

namespace {

// Index is read from the registry to find the row; the other properties are answered by handlers.
// One set for each preview lets a single template register all three.
struct PreviewProperties {
    NumberProperty Index;
    NumberProperty Number;
    TextProperty Name;
    NumberProperty HasCoordinates;
    NumberProperty Latitude;
    NumberProperty Longitude;
    NumberProperty HasTurn;
    NumberProperty Turn;
    NumberProperty Distance;
    NumberProperty AccumulatedDistance;
};

constexpr PreviewProperties kSidPreview = {
    .Index = prop::SidPreviewIndex,
    .Number = prop::SidPreviewNumber,
    .Name = prop::SidPreviewCurrentName,
    .HasCoordinates = prop::SidPreviewCurrentHasCoordinates,
    .Latitude = prop::SidPreviewCurrentLatitude,
    .Longitude = prop::SidPreviewCurrentLongitude,
    .HasTurn = prop::SidPreviewCurrentHasTurn,
    .Turn = prop::SidPreviewCurrentTurn,
    .Distance = prop::SidPreviewCurrentDistance,
    .AccumulatedDistance = prop::SidPreviewCurrentAccumulatedDistance,
};

constexpr PreviewProperties kStarPreview = {
    .Index = prop::StarPreviewIndex,
    .Number = prop::StarPreviewNumber,
    .Name = prop::StarPreviewCurrentName,
    .HasCoordinates = prop::StarPreviewCurrentHasCoordinates,
    .Latitude = prop::StarPreviewCurrentLatitude,
    .Longitude = prop::StarPreviewCurrentLongitude,
    .HasTurn = prop::StarPreviewCurrentHasTurn,
    .Turn = prop::StarPreviewCurrentTurn,
    .Distance = prop::StarPreviewCurrentDistance,
    .AccumulatedDistance = prop::StarPreviewCurrentAccumulatedDistance,
};

constexpr PreviewProperties kApproachPreview = {
    .Index = prop::ApproachPreviewIndex,
    .Number = prop::ApproachPreviewNumber,
    .Name = prop::ApproachPreviewCurrentName,
    .HasCoordinates = prop::ApproachPreviewCurrentHasCoordinates,
    .Latitude = prop::ApproachPreviewCurrentLatitude,
    .Longitude = prop::ApproachPreviewCurrentLongitude,
    .HasTurn = prop::ApproachPreviewCurrentHasTurn,
    .Turn = prop::ApproachPreviewCurrentTurn,
    .Distance = prop::ApproachPreviewCurrentDistance,
    .AccumulatedDistance = prop::ApproachPreviewCurrentAccumulatedDistance,
};

// As it stands, it is the answer for an index outside the preview.
struct PreviewRow {
    std::string_view Name;
    // Empty for a leg without a position as well as for a row that does not exist.
    std::optional<PointLatLon> Point;
    std::optional<double> Course;
    double Distance = 0;
    double AccumulatedDistance = 0;
};

// Only Legs is checked against the index. Both distance lists are then read at the same place, so
// they must be at least as long as Legs.
PreviewRow RowOf(const LegPreview& preview, int64_t index) {
    if (!GetAtOrNull(preview.Legs, index)) return {};
    const WaypointType& leg = *preview.Legs[index];
    return {leg.GetLabel(), leg.GetPoint(), leg.GetCourse(), preview.Distances[index],
            preview.AccumulatedDistances[index]};
}

// The transition and then the final approach. The gap between the two is the distance of the first
// final leg, but it is no part of the running total.
PreviewRow RowOf(const ApproachState& approach, int64_t index) {
    // Signed, because the subtractions below may go under zero. With 3 transition legs, index 2 is
    // the last of them and index 3 becomes row 0 of the final approach.
    const int64_t count = std::ssize(approach.TransitionPreview.Legs);
    if (index < count) return RowOf(approach.TransitionPreview, index);
    if (!GetAtOrNull(approach.FinalPreview.Legs, index - count)) return {};

    // Without a transition this asks for row -1 and relies on getting the default row: it adds 0
    // to the total and has no point, so the final row stays as it was.
    const PreviewRow joint = RowOf(approach.TransitionPreview, count - 1);
    PreviewRow row = RowOf(approach.FinalPreview, index - count);
    // If the transition's total is 30, a final leg with 8 of its own reads 38, whatever the gap
    // between the two.
    row.AccumulatedDistance += joint.AccumulatedDistance;
    // When either side has no point the gap cannot be measured, and the leg keeps the distance
    // from its own preview.
    if (index == count && joint.Point && row.Point) {
        row.Distance = DistanceNm(*joint.Point, *row.Point);
    }
    return row;
}

size_t RowCount(const LegPreview& preview) {
    return preview.Legs.size();
}

size_t RowCount(const ApproachState& approach) {
    return RowCount(approach.TransitionPreview) + RowCount(approach.FinalPreview);
}

// The type of the preview picks the overloads of RowOf and RowCount, so the same handlers serve a
// plain preview and the joined approach.
template <typename Preview>
void RegisterPreview(PropertyHandlers& handlers, const PropertyRegistry& registry,
                     const PreviewProperties& properties, const Preview& preview) {
    // The registry and the preview are held by reference and must outlive the handlers.
    const auto row = [&registry, &preview, index = properties.Index] {
        return RowOf(preview, registry.GetIndex(index));
    };
    const auto point = [row] { return row().Point.value_or(PointLatLon()); };
    handlers.OnGet(properties.Number,
                   [&preview] { return static_cast<double>(RowCount(preview)); });
    // The row has only a view of the name, so the handler returns a copy of the text.
    handlers.OnGet(properties.Name, [row] { return std::string(row().Name); });
    handlers.OnGet(properties.HasCoordinates, [row] { return row().Point.has_value(); });
    handlers.OnGet(properties.Latitude, [point] { return point().latitude; });
    handlers.OnGet(properties.Longitude, [point] { return point().longitude; });
    handlers.OnGet(properties.HasTurn, [row] { return row().Course.has_value(); });
    // A course of 0 is also a valid answer, so HasTurn has to be read to tell it from none.
    handlers.OnGet(properties.Turn, [row] { return row().Course.value_or(0); });
    handlers.OnGet(properties.Distance, [row] { return row().Distance; });
    handlers.OnGet(properties.AccumulatedDistance, [row] { return row().AccumulatedDistance; });
}

}  // namespace

void RegisterPreviewProperties(PropertyHandlers& handlers, const PropertyRegistry& registry,
                               const SelectionState& selection) {
    RegisterPreview(handlers, registry, kSidPreview, selection.Sid.Preview);
    RegisterPreview(handlers, registry, kStarPreview, selection.Star.Preview);
    // Takes the whole approach state, since the rows come from two of its previews.
    RegisterPreview(handlers, registry, kApproachPreview, selection.Approach);
}
