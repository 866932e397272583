#pragma once

#include <functional>
#include <optional>
#include <string>

#include "properties/property_handlers.h"
#include "properties/property_registry.h"

// Completes an identifier while it is being typed. A gauge writes the characters typed so far to a
// property and reads its suggestion back from the same property.
class Completion : PropertyFamily {
public:
    struct Properties {
        TextProperty Typed;
        NumberProperty Skip;   // above 0, the suggestion is the typed text itself
        NumberProperty Clear;  // any write empties the suggestion
    };

    // The identifier to suggest for a text that is not empty. Without one the text stands as typed.
    using Query = std::function<std::optional<std::string>(const std::string& typed)>;

    Completion(PropertyHandlers& handlers, const PropertyRegistry& registry, Properties properties,
               Query query);

private:
    std::string suggestion_;
};
