/*
 * Routes reads and writes of a property to its registered handlers, and reads without a getter to
 * the stored value. Entries are indexed by property id, which equals the handle's number; ids
 * start at 1, so entry 0 stays unused. Text answers are kept in the entry, because the host
 * receives a bare pointer that has to outlive the call.
 */
#include "properties/property_handlers.h"

#include <cassert>
#include <utility>

namespace {

template <typename Handler>
void Register(Handler& place, Handler handler) {
    assert(!place && "two families claim one property");
    place = std::move(handler);
}

}  // namespace

void PropertyHandlers::OnGet(NumberProperty handle, std::function<double()> getter) {
    Register(byId_[static_cast<size_t>(handle)].GetNumber, std::move(getter));
}

void PropertyHandlers::OnGet(TextProperty handle, std::function<std::string()> getter) {
    Register(byId_[static_cast<size_t>(handle)].GetText, std::move(getter));
}

void PropertyHandlers::OnGet(TextProperty handle, const std::string& slotName,
                             std::function<std::string()> getter) {
    OnGet(handle, std::move(getter));
    // Only the address is kept. The string must outlive this object, and its content at the time
    // of a read picks the slot.
    byId_[static_cast<size_t>(handle)].SlotName = &slotName;
}

void PropertyHandlers::OnSet(NumberProperty handle, std::function<void(double)> setter) {
    Register(byId_[static_cast<size_t>(handle)].SetNumber, std::move(setter));
}

void PropertyHandlers::OnSet(TextProperty handle, std::function<void(const std::string&)> setter) {
    Register(byId_[static_cast<size_t>(handle)].SetText, std::move(setter));
}

void PropertyHandlers::OnTrigger(NumberProperty handle, std::function<void()> action) {
    // This takes the property's one setter place, so OnSet cannot be used for it as well.
    OnSet(handle, [action = std::move(action)](double) { action(); });
}

double PropertyHandlers::ReadNumber(const Property& property) const {
    const Entry& entry = byId_[property.Id()];
    return entry.GetNumber ? entry.GetNumber() : property.Number();
}

const char* PropertyHandlers::ReadText(const Property& property) {
    Entry& entry = byId_[property.Id()];
    if (!entry.GetText) return property.Text().c_str();
    std::string answer = entry.GetText();
    if (answer.empty()) return "";  // so nothing is kept for a slot that does not exist

    // An unchanged answer keeps its address.
    std::string& kept = entry.SlotName ? entry.SlotAnswers[*entry.SlotName] : entry.Answer;
    // The swap moves the old text into the local, which dies on return, so earlier pointers for
    // this slot end here. Other slots are unaffected, as map nodes do not move.
    if (answer != kept) kept.swap(answer);
    return kept.c_str();
}

void PropertyHandlers::WriteNumber(Property& property, double value) const {
    property.SetNumber(value);
    if (const auto& setter = byId_[property.Id()].SetNumber) setter(value);
}

void PropertyHandlers::WriteText(Property& property, const char* text) const {
    property.SetText(text);
    // The setter gets the text as stored, so one over 255 characters arrives with the error
    // prefix.
    if (const auto& setter = byId_[property.Id()].SetText) setter(std::string(property.Text()));
}

bool PropertyHandlers::HasGetter(const Property& property) const {
    const Entry& entry = byId_[property.Id()];
    return entry.GetNumber || entry.GetText;
}

bool PropertyHandlers::HasSetter(const Property& property) const {
    const Entry& entry = byId_[property.Id()];
    return entry.SetNumber || entry.SetText;
}
