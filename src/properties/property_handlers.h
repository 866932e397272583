#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "properties/catalogue.h"
#include "properties/property.h"

// The code that runs when one gauge reads or writes a property. Each property family registers its
// own handlers, at most one getter and one setter for a property.
class PropertyHandlers {
public:
    // A getter answers in place of the stored value, which it leaves alone.
    void OnGet(NumberProperty handle, std::function<double()> getter);
    void OnGet(TextProperty handle, std::function<std::string()> getter);

    // For a property that shows one of many slots, the one that `slotName` names at the time.
    void OnGet(TextProperty handle, const std::string& slotName,
               std::function<std::string()> getter);

    // A setter runs on every write, after the value has been stored. The text is the setter's own
    // copy, so it is free to overwrite the property.
    void OnSet(NumberProperty handle, std::function<void(double)> setter);
    void OnSet(TextProperty handle, std::function<void(const std::string&)> setter);

    // A setter that does not care what was written.
    void OnTrigger(NumberProperty handle, std::function<void()> action);

    // The host's side. A text stays valid until this gauge reads another from the same property
    // and, if that shows slots, from the same slot.
    double ReadNumber(const Property& property) const;
    const char* ReadText(const Property& property);
    void WriteNumber(Property& property, double value) const;
    void WriteText(Property& property, const char* text) const;

    bool HasGetter(const Property& property) const;
    bool HasSetter(const Property& property) const;

private:
    struct Entry {
        std::function<double()> GetNumber;
        std::function<std::string()> GetText;
        std::function<void(double)> SetNumber;
        std::function<void(const std::string&)> SetText;
        std::string Answer;
        const std::string* SlotName = nullptr;
        std::map<std::string, std::string> SlotAnswers;
    };

    std::vector<Entry> byId_ = std::vector<Entry>(kPropertyCount + 1);
};

// The base of a class that registers handlers. They capture `this`, so it never moves.
class PropertyFamily {
public:
    PropertyFamily(const PropertyFamily&) = delete;
    PropertyFamily& operator=(const PropertyFamily&) = delete;

protected:
    PropertyFamily() = default;
    ~PropertyFamily() = default;
};
