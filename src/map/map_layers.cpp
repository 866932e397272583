/*
 * Builds the constant table that describes the four layers of nearest points. Each entry ties a
 * database table to the registry parameters that switch the layer on, limit it, hide its details
 * by zoom and style it. The entries hold only handles, so the values are looked up in the registry
 * at each query or drawing. The index of an entry also identifies the layer in NearestPoints,
 * whose arrays run parallel to this one.
 */
#include "map/map_layers.h"

// Filled by position in the order of LayerRanges. All four are NumberParameters, so a swapped pair
// would still compile.
#define LAYER_RANGES(prefix)                                                                  \
    {                                                                                         \
        param::prefix##RangeSkip, param::prefix##RangeSkipText, param::prefix##RangeSkipIcon, \
            param::prefix##RangeSmallIcon                                                     \
    }
#define LAYER_TEXT(prefix) \
    { param::prefix##TextColor, param::prefix##TextSize, param::prefix##TextFont }

// An entry without DmeIcons takes its Icons for both, by the default in MapLayer. The NDB layer
// has its own DME parameters but the same built-in icon. Prefixes are not uniform: the airport
// ranges begin with NearestAirports, the airport texts with NearestAirport.
constexpr std::array<MapLayer, kMapLayerCount> kMapLayers = {{
    {
        .Table = PointTable::Airports,
        .Enabled = param::NearestAirportEnabled,
        .Limit = param::NearestAirportLimit,
        .Ranges = LAYER_RANGES(NearestAirports),
        .Icons = {param::NearestAirportIcon, param::NearestAirportSmallIcon, Icon::Airport},
        .Text = LAYER_TEXT(NearestAirport),
        .Style = STYLE_PARAMETERS(NearestAirport),
    },
    {
        .Table = PointTable::Vors,
        .Enabled = param::NearestVorEnabled,
        .Limit = param::NearestVorLimit,
        .Ranges = LAYER_RANGES(NearestVor),
        .Icons = {param::NearestVorIcon, param::NearestVorSmallIcon, Icon::Vor},
        .DmeIcons = {param::NearestVorDmeIcon, param::NearestVorDmeSmallIcon, Icon::VorDme},
        .Text = LAYER_TEXT(NearestVor),
        .Style = STYLE_PARAMETERS(NearestVor),
    },
    {
        .Table = PointTable::Ndbs,
        .Enabled = param::NearestNdbEnabled,
        .Limit = param::NearestNdbLimit,
        .Ranges = LAYER_RANGES(NearestNdb),
        .Icons = {param::NearestNdbIcon, param::NearestNdbSmallIcon, Icon::Ndb},
        .DmeIcons = {param::NearestNdbDmeIcon, param::NearestNdbDmeSmallIcon, Icon::Ndb},
        .Text = LAYER_TEXT(NearestNdb),
        .Style = STYLE_PARAMETERS(NearestNdb),
    },
    {
        .Table = PointTable::Waypoints,
        .Enabled = param::NearestWaypointEnabled,
        .Limit = param::NearestWaypointsLimit,
        .Ranges = LAYER_RANGES(NearestWaypoints),
        .Icons = {param::NearestWaypointIcon, param::NearestWaypointSmallIcon, Icon::Waypoint},
        .Text = LAYER_TEXT(NearestWaypoint),
        .Style = STYLE_PARAMETERS(NearestWaypoint),
    },
}};
