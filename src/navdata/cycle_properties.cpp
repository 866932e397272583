/*
 * Offers the cycle in use to the gauges as properties. Each handler asks CycleInUse when it is
 * read, so a cycle set later by the loader thread shows without registering again. The dates are
 * stored as text and split into day, month and year on demand.
 */
#include "navdata/cycle_properties.h"

#include "platform/fields.h"
#include "properties/property_handlers.h"

namespace {

struct Date {
    int32_t Day;
    std::string Month;
    int32_t Year;
};

// Braces evaluate from left to right, so the fields are taken in order: "25-JAN-2024" gives 25,
// "JAN" and 2024. The month is copied because the text may be a temporary.
Date SplitDate(std::string_view text) {
    Fields fields(text, '-');
    return {fields.Int(), std::string(fields.Text()), fields.Int()};
}

void RegisterDate(PropertyHandlers& handlers, const CycleInUse& cycle,
                  std::string CycleInfo::*member, NumberProperty day, TextProperty month,
                  NumberProperty year) {
    // Captures the cycle by reference, so it must outlive the handlers. The handlers copy this
    // lambda, which is local.
    const auto date = [&cycle, member] { return SplitDate(cycle.Get().*member); };
    handlers.OnGet(day, [date] { return date().Day; });
    handlers.OnGet(month, [date] { return date().Month; });
    handlers.OnGet(year, [date] { return date().Year; });
}

}  // namespace

// Returns a copy, so the caller can use the strings after the lock is released.
CycleInfo CycleInUse::Get() const {
    const std::lock_guard lock(mutex_);
    return cycle_;
}

void CycleInUse::Set(const CycleInfo& cycle) {
    const std::lock_guard lock(mutex_);
    cycle_ = cycle;
}

void RegisterCycleProperties(PropertyHandlers& handlers, const CycleInUse& cycle) {
    RegisterDate(handlers, cycle, &CycleInfo::From, prop::InfoFromDay, prop::InfoFromMonth,
                 prop::InfoFromYear);
    RegisterDate(handlers, cycle, &CycleInfo::To, prop::InfoToDay, prop::InfoToMonth,
                 prop::InfoToYear);
    handlers.OnGet(prop::InfoNavigraphCycle, [&cycle] { return cycle.Get().Cycle; });
    handlers.OnGet(prop::InfoNavigraphVersion, [&cycle] { return cycle.Get().Version; });
    handlers.OnGet(prop::InfoBuildVersion, [] { return kGeneratorVersion; });
}
