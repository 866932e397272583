#pragma once

#include <functional>
#include <string>
#include <utility>

#include "properties/property_handlers.h"
#include "search/named_slots.h"

// The slot of one family that a gauge works on. The gauge chooses it through a name property, and
// has none while that name is empty.
template <typename Value>
class CurrentSlot : PropertyFamily {
public:
    CurrentSlot(PropertyHandlers& handlers, NamedSlotMap<Value>& slots, TextProperty nameProperty)
        : handlers_(handlers), slots_(slots) {
        handlers.OnGet(nameProperty, [this] { return name_; });
        handlers.OnSet(nameProperty, [this](const std::string& name) { name_ = name; });
    }

    // Null while there is no name.
    Value* FindOrCreate() { return slots_.FindOrCreate(name_); }

    void Store(const Value& value) {
        if (Value* slot = FindOrCreate()) *slot = value;
    }

    void Reset() { slots_.Reset(name_); }

    // A text that was read from one slot stays valid while the gauge reads others.
    void OnGet(TextProperty property, std::function<std::string()> getter) {
        handlers_.OnGet(property, name_, std::move(getter));
    }
    void OnGet(NumberProperty property, std::function<double()> getter) {
        handlers_.OnGet(property, std::move(getter));
    }

    // Lets a property answer a field or a function of the slot's value. A slot that does not exist
    // reads as an empty one.
    template <typename Handle, typename Field>
    void Publish(Handle property, Field field) {
        OnGet(property, [this, field] {
            const Value* value = slots_.Find(name_);
            return value ? std::invoke(field, *value) : std::invoke(field, Value{});
        });
    }

    // Lets a property take the name of another slot of the family, and copy that slot here.
    void CopyFromSlotNamedBy(TextProperty property) {
        handlers_.OnSet(property, [this](const std::string& sourceName) {
            if (sourceName.empty()) return;
            const Value* source = slots_.Find(sourceName);
            Store(source ? *source : Value{});
        });
    }

    // Lets a property take the name of any slot of the family, and empty that slot.
    void ClearSlotNamedBy(TextProperty property) {
        handlers_.OnSet(property, [this](const std::string& name) { slots_.Reset(name); });
    }

private:
    PropertyHandlers& handlers_;
    NamedSlotMap<Value>& slots_;
    std::string name_;
};
