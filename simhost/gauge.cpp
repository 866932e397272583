/*
 * Reaches a module's properties by name. The panel callback turns a name into an id and tells its
 * units, and the gauge callback reads or writes the value under that id. The id is looked up
 * afresh in each call, and a refusal by the module becomes an exception that names the property.
 */
#include "simhost/gauge.h"

#include <stdexcept>

namespace {

void Require(bool succeeded, const char* failure, const std::string& name) {
    if (!succeeded) throw std::runtime_error(failure + name);
}

}  // namespace

Gauge::Gauge(Simulator& simulator, const std::string& callbackName) : callbackName_(callbackName) {
    IAircraftCCallback* aircraft = simulator.Aircraft(callbackName);
    if (!aircraft) throw std::runtime_error("no aircraft is loaded that uses " + callbackName);
    callback_.reset(aircraft->CreateGaugeCCallback());
    panel_.reset(simulator.Panel(callbackName));
    // The panel pointer needs a reference added for this gauge, whereas the one from
    // CreateGaugeCCallback is adopted as it comes.
    panel_->AddRef();
}

void Gauge::Set(const std::string& property, double value) {
    // Id runs before the write, so an unknown name is reported as such and not as a failed write.
    Require(callback_->SetPropertyNumber(Id(property), value), "cannot write a number to ",
            property);
}

void Gauge::Set(const std::string& property, const std::string& text) {
    Require(callback_->SetPropertyText(Id(property), text.c_str()), "cannot write a text to ",
            property);
}

double Gauge::Number(const std::string& property) {
    double value = 0;
    Require(callback_->GetPropertyNumber(Id(property), &value), "cannot read a number from ",
            property);
    return value;
}

std::string Gauge::Text(const std::string& property) {
    const char* text = "";
    Require(callback_->GetPropertyText(Id(property), &text), "cannot read a text from ", property);
    // The return type copies the characters, so callers do not depend on the module's buffer.
    return text;
}

bool Gauge::IsText(const std::string& property) {
    // Stays in place if the panel gives no units, and the property then counts as not text.
    int32_t units = kUnitsUnknown;
    panel_->GetPropertyUnits(Id(property), &units);
    return units == kUnitsText;
}

int32_t Gauge::Id(const std::string& property) {
    const std::optional<int32_t> id = FindId(property);
    Require(id.has_value(), "no such property: ", property);
    return *id;
}

std::optional<int32_t> Gauge::FindId(const std::string& property) {
    int32_t id = 0;
    if (!panel_->ConvertStringToProperty(property.c_str(), &id)) return std::nullopt;
    return id;
}
