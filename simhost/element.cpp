/*
 * Plays the host's side of a custom-draw element. The constructor hands itself to the module,
 * which declares parameters by name, id and type through Declare. Set finds the declaration by
 * name and stores the value under its id, and the Get methods answer the drawable from that store.
 */
#include "simhost/element.h"

#include <stdexcept>

#include "platform/numbers.h"

Element::Element(Gauge& gauge, const std::string& name, DrawSize size)
    : size_(size), surface_(Surface::Make(size)) {
    // An element's name is a property of its own, which has no value.
    const std::optional<int32_t> id = gauge.FindId(name);
    if (!id) throw std::runtime_error("no such element: " + name);
    // `this` serves as the ICreateParameters here, so the maps that Declare fills must already be
    // constructed, as all fields are when the body runs.
    drawable_.reset(gauge.Callback().CreateGaugeCDrawable(*id, this));
    if (!drawable_) throw std::runtime_error("not an element: " + name);
}

void Element::Set(const std::string& parameter, double value) {
    const Declaration& declared = Declared(parameter);
    if (declared.Type == ParameterType::Text) {
        throw std::runtime_error("cannot write a number to " + parameter);
    }
    if (declared.Type == ParameterType::Integer) {
        // Going through 64 bits keeps a large colour in range: 0xFF00FF00 is 4278255360, which
        // becomes -16711936 with the same 32 bits.
        values_[declared.Id] = static_cast<int32_t>(ToInt64(value));
    } else {
        values_[declared.Id] = value;
    }
}

void Element::Set(const std::string& parameter, const std::string& text) {
    if (!IsText(parameter)) throw std::runtime_error("cannot write a text to " + parameter);
    values_[Declared(parameter).Id] = text;
}

bool Element::IsText(const std::string& parameter) const {
    return Declared(parameter).Type == ParameterType::Text;
}

void Element::SetScale(double x, double y) {
    scaleX_ = x;
    scaleY_ = y;
}

bool Element::Frame() {
    drawable_->Update();
    const bool painted = drawable_->Draw(this, size_, surface_->Context(), nullptr);
    // A frame in which Draw answers false leaves the count as it was.
    if (painted) ++paintCount_;
    return painted;
}

template <typename Value>
const Value* Element::Find(int32_t id) const {
    const auto found = values_.find(id);
    // Null means either that no value was set or that the stored one is of another type, so a Get
    // method then leaves the caller's variable untouched.
    return found == values_.end() ? nullptr : std::get_if<Value>(&found->second);
}

bool Element::GetInteger(int32_t id, int32_t* value) {
    const auto* set = Find<int32_t>(id);
    if (set) *value = *set;
    return set != nullptr;
}

bool Element::GetNumber(int32_t id, double* value) {
    const auto* set = Find<double>(id);
    if (set) *value = *set;
    return set != nullptr;
}

bool Element::GetText(int32_t id, const char** value) {
    const auto* set = Find<std::string>(id);
    // The pointer is into the stored string, and holds only until that parameter is set again or
    // the element goes.
    if (set) *value = set->c_str();
    return set != nullptr;
}

bool Element::Declare(const char* name, int32_t id, ParameterType type) {
    // Declaring a name again replaces its earlier id and type.
    declarations_[name] = {id, type};
    return true;
}

const Element::Declaration& Element::Declared(const std::string& parameter) const {
    const auto found = declarations_.find(parameter);
    if (found == declarations_.end()) throw std::runtime_error("no such parameter: " + parameter);
    return found->second;
}
