/*
 * Holds one suggestion, which a write of typed text replaces, a read returns and the clear
 * property empties.
 */
#include "search/completion.h"

#include <utility>

// The handlers keep the addresses of this object and the registry, so both must outlive them.
Completion::Completion(PropertyHandlers& handlers, const PropertyRegistry& registry,
                       Properties properties, Query query) {
    handlers.OnGet(properties.Typed, [this] { return suggestion_; });
    handlers.OnTrigger(properties.Clear, [this] { suggestion_.clear(); });
    handlers.OnSet(properties.Typed, [this, &registry, skip = properties.Skip,
                                      query = std::move(query)](const std::string& typed) {
        // Gauges write back what they have just read, which must not be completed further.
        if (typed == suggestion_) return;
        // The query is never run for an empty text.
        const bool asTyped = typed.empty() || registry.Get(skip) > 0;
        suggestion_ = asTyped ? typed : query(typed).value_or(typed);
    });
}
