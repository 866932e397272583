/*
 * Turns a latitude and longitude into a pixel offset on the map. Inputs and results live in the
 * registry and nothing is kept between calls, so a gauge writes the reference point, heading,
 * zoom, scales and point first, then triggers or reads LatLonToPixelExec, and reads X and Y last.
 */
#include "search/projection_properties.h"

#include "geo/projection.h"

namespace {

void Project(PropertyRegistry& registry) {
    const auto position = [&](NumberProperty latitude, NumberProperty longitude) {
        return FixedPointPosition::FromDegrees({registry.Get(latitude), registry.Get(longitude)});
    };
    const PixelOffset pixel = LatLonToPixel(
        position(prop::LatLonToPixelReferenceLatitude, prop::LatLonToPixelReferenceLongitude),
        position(prop::LatLonToPixelLatitude, prop::LatLonToPixelLongitude),
        registry.Get(prop::LatLonToPixelHeading), registry.Get(prop::LatLonToPixelZoomInMeters),
        registry.Get(prop::LatLonToPixelScaleX), registry.Get(prop::LatLonToPixelScaleY));
    registry.Set(prop::LatLonToPixelExec, 0);
    registry.Set(prop::LatLonToPixelX, pixel.X);
    registry.Set(prop::LatLonToPixelY, pixel.Y);
}

}  // namespace

void RegisterProjectionProperties(PropertyHandlers& handlers, PropertyRegistry& registry) {
    handlers.OnTrigger(prop::LatLonToPixelExec, [&registry] { Project(registry); });
    // A read does the work as well, and yields the 0 that Project leaves in the property.
    handlers.OnGet(prop::LatLonToPixelExec, [&registry] {
        Project(registry);
        return 0;
    });
}
