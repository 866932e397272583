// Sequences of property writes, ticks, draws and aircraft reloads on the sample region. An input is
// a text with one step a line, so that a finding can be read:
//
//   set <property> <value>     param <parameter> <value>     variable <token> <value>
//   read    tick    gauge    element    aircraft    load
#include <algorithm>
#include <cstring>
#include <optional>
#include <random>

#include "fuzz/fuzzed_host.h"
#include "properties/catalogue.h"
#include "simhost/element.h"
#include "simhost/navdata_folder.h"

namespace {

struct Name {
    std::string_view Kind;
    std::string Text;
};

// Keeps the kind and the name of a catalogue entry as text and drops the value: ENTRY(Text, Abc,
// 0) becomes {"Text", "Abc"}. It has to stay defined until both catalogues are included.
#define ENTRY(kind, name, value) {#kind, #name},
const std::vector<Name> kProperties = {
#include "properties/property_catalogue.inc"
};
const std::vector<Name> kParameters = {
#include "properties/parameter_catalogue.inc"
};
#undef ENTRY

constexpr size_t kMaxSteps = 200;

// Null for an unknown name. The lists never change, so the pointer stays valid, and WriteNear can
// turn it back into an index.
const Name* Find(const std::vector<Name>& names, const std::string& text) {
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const Name& name) { return name.Text == text; });
    return found == names.end() ? nullptr : &*found;
}

// Plays the steps of one input. The host is shared with the other inputs, while the gauge and the
// map element belong to the run.
class Run {
public:
    explicit Run(Simulator& host) : host_(host) {
        LoadAircraftAndNavData();
        gauge_->Set("DebugMode", 0);  // the switches outlast the last input's aircraft
        gauge_->Set("DebugLogFlightPlan", 0);
        host_.MoveAircraft(45, -21, 120);
        host_.Events.clear();
    }

    void Step(std::vector<std::string> words) {
        // Pads short lines with empty words and drops what follows the third, so that words[1] and
        // words[2] exist for every verb: tick becomes {"tick", "", ""}. An unknown verb does
        // nothing.
        words.resize(3);
        const std::string& verb = words[0];
        if (verb == "set") Write(*gauge_, Find(kProperties, words[1]), words[2]);
        // Map() is called whether or not the name is known, so even an unknown parameter makes the
        // element, which ticks draw from then on.
        if (verb == "param") Write(Map(), Find(kParameters, words[1]), words[2]);
        if (verb == "variable") {
            host_.Variable(HostVariable{std::atoi(words[1].c_str())}) = std::atof(words[2].c_str());
        }
        if (verb == "read") ReadAll();
        if (verb == "tick") Tick();
        if (verb == "gauge") gauge_.emplace(host_);  // the element outlives its gauge
        if (verb == "element") map_.reset();
        if (verb == "aircraft") LoadAircraft();  // and its aircraft
        if (verb == "load") LoadAircraftAndNavData();
    }

private:
    template <typename Target>
    static void Write(Target& target, const Name* name, const std::string& value) {
        // An unknown name is null and writes nothing. atof accepts nan and inf, and turns text
        // that is no number into 0.
        if (name && name->Kind == "Text") target.Set(name->Text, value);
        if (name && name->Kind != "Text") target.Set(name->Text, std::atof(value.c_str()));
    }

    void LoadAircraft() {
        host_.LoadAircraft();
        gauge_.emplace(host_);
    }

    // A gauge can overwrite the status, so only a new aircraft's is sure to tell the end.
    void LoadAircraftAndNavData() {
        LoadAircraft();
        LoadNavData(host_, *gauge_);
    }

    void ReadAll() {
        for (const Name& name : kProperties) {
            if (name.Kind == "Text") gauge_->Text(name.Text);
            if (name.Kind != "Text") gauge_->Number(name.Text);
        }
    }

    void Tick() {
        host_.Gps.Sequence();
        host_.Frame(18);
        if (map_) map_->Frame();
    }

    // Made on first use, so an input without a param line runs with no element. The starting
    // values put its aircraft at 45, -21, where the constructor moved the host's, before the
    // step's own value is written.
    Element& Map() {
        if (map_) return *map_;
        map_.emplace(*gauge_, "navigraph", DrawSize{400, 400});
        for (const char* parameter : {"SizeW", "SizeH", "ZoomInMeters", "AircraftLatitude"}) {
            map_->Set(parameter, 45);
        }
        map_->Set("AircraftLongitude", -21);
        return *map_;
    }

    Simulator& host_;
    std::optional<Gauge> gauge_;
    // Declared after the gauge, and so destroyed before it when the run ends.
    std::optional<Element> map_;
};

// Changing bytes would seldom leave a valid name, so inputs are changed step by step.
class StepMutator {
public:
    explicit StepMutator(unsigned seed) : random_(seed) {}

    // Needs at least one step, as Below(0) would divide by zero. Split returns at least one piece
    // and no case removes any: case 0 just empties a step, and the mutator leaves empty ones out
    // of the new text.
    void Mutate(std::vector<std::string>& steps) {
        const size_t at = Below(steps.size());
        // A copy, since an insertion can move the strings that a reference would point to.
        const std::string step = steps[at];
        switch (Below(8)) {
            case 0: steps[at].clear(); break;
            case 1: steps.insert(steps.begin() + Below(steps.size()), step); break;
            case 2: steps[at] = WriteNear(step, 0); break;
            case 3: steps.insert(steps.begin() + at + 1, WriteNear(step, 20)); break;
            case 4: steps.push_back(WriteNear(step, 40)); break;
            case 5: steps.push_back(AnyStep()); break;
            default: steps.insert(steps.begin() + at, AnyStep());
        }
    }

private:
    size_t Below(size_t limit) { return random_() % limit; }

    template <typename List>
    const auto& OneOf(const List& list) {
        return list[Below(std::size(list))];
    }

    std::string Number() {
        static const auto kOdd = Split(
            "-1 -2 -99 -100 0.5 1e-9 45.1 -20.5 90 180 -180 250 360 999 35000 -9999999 2147483647 "
            "-2147483648 4294967295 1e18 1e300 -1e300 nan inf -inf",
            ' ');
        // Half are odd numbers, a quarter 0 to 2, and a quarter 0 to 21.
        return Below(2) ? OneOf(kOdd) : std::to_string(Below(Below(2) ? 3 : 22));
    }

    std::string Text() {
        // The leading space makes the first piece empty, so an empty value is among the words. No
        // word can hold a space, because the steps are split there.
        static const auto kWords = Split(
            " origin destination fix XALD XBRN XCAR XDUN X A AVNW W ALD MRL BRN CK TOLMI VIMRA "
            "NORVA "
            "UA10 UB20 G5 DIRECT NORVA1 SELKA2 CRAIG1 ORSUN2 HLM1 I24 D18 R04 26R 24 ALL K1 "
            "250/FL350 .78/ /5000 1e99/FL1e99 .99999999999/-99999999999 % _ ' %s%n \xff ../x",
            ' ');
        return Below(30) ? OneOf(kWords) : std::string(250 + Below(10), 'A');
    }

    std::string Assignment(const Name& name) {
        return name.Text + " " + (name.Kind == "Text" ? Text() : Number());
    }

    // The properties of a family are neighbours in the catalogue.
    std::string WriteNear(const std::string& step, size_t reach) {
        const auto words = Split(step, ' ');
        const Name* name = words.size() > 1 ? Find(kProperties, words[1]) : nullptr;
        if (!name) return AnyStep();
        // Adding the size before taking off the reach keeps the unsigned sum from passing below
        // zero, and the remainder wraps round the ends. With 100 properties, index 5 and reach 20,
        // the sum is 85 to 125, which picks 85 to 99 or 0 to 25. Reach 0 keeps the property and
        // draws a new value.
        const size_t index = name - kProperties.data() + kProperties.size() - reach;
        return "set " +
               Assignment(kProperties[(index + Below(2 * reach + 1)) % kProperties.size()]);
    }

    std::string AnyStep() {
        static const auto kBare =
            Split("read read tick tick tick gauge element aircraft load", ' ');
        static const auto kTokens = Split("1 71 72 73 109 115 116 117 118 120 832", ' ');
        switch (Below(10)) {
            case 0: return "variable " + OneOf(kTokens) + " " + Number();
            case 1: return "param " + Assignment(OneOf(kParameters));
            case 2:
            case 3: return OneOf(kBare);
            default: return "set " + Assignment(OneOf(kProperties));
        }
    }

    std::minstd_rand random_;
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    std::vector<std::string> steps = Split(AsText(data, size), '\n');
    StepMutator mutator(seed);
    for (unsigned count = 0; count <= seed % 8; ++count) {
        mutator.Mutate(steps);
    }
    std::string text;
    for (const std::string& step : steps) {
        // Strictly less, to leave room for the line break: with 90 bytes of 100 used, a step of 9
        // fits and one of 10 is skipped, though a shorter one after it may still go in.
        if (!step.empty() && text.size() + step.size() < maxSize) text += step + '\n';
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzedHost fuzzed;
    if (!std::filesystem::exists(kNavDataFolder)) InstallNavData(PROJECT_ROOT "/examples/navdata");

    std::vector<std::string> steps = Split(AsText(data, size), '\n');
    // Cut first, so that the closing tick and read run after even the longest input.
    steps.resize(std::min(steps.size(), kMaxSteps));
    steps.insert(steps.end(), {"tick", "read"});
    Run run(fuzzed.Host);
    for (const std::string& step : steps) {
        run.Step(Split(step, ' '));
        fuzzed.Check();
    }
    return 0;
}
