// NavData files, from the readers through to searches, and to applied procedures and airways on the
// map. An input holds the files of kFiles in that order, with a form feed between them.
#include "fuzz/fuzzed_host.h"
#include "simhost/element.h"
#include "simhost/navdata_folder.h"
#include "tests/support/procedure_sweep.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFiles[] = {"PROC/XAAA.txt", "airports.txt", "navaids.txt",
                                  "waypoints.txt", "ats.txt",      "cycle_info.txt"};

void WriteNavData(std::string_view input) {
    fs::remove_all("VellmoraNavigraph");
    const std::vector<std::string> contents = Split(input, '\f');
    for (size_t i = 0; i < std::min(contents.size(), std::size(kFiles)); ++i) {
        WriteFile(fs::path(kNavDataFolder) / kFiles[i], contents[i]);
    }
}

// Of each kind of point, the first that completion offers and all that are found near the region.
void SearchEveryTable(Gauge& gauge) {
    gauge.Set("CommonPointHelperCurrentName", "found");
    gauge.Set("IcaoSearchLatitude", 45);
    gauge.Set("IcaoSearchLongitude", -20);
    gauge.Set("IcaoSearchRange", 600);
    gauge.Set("IcaoSearchSort", 1);
    for (const char* kind : {"A", "V", "N", "W"}) {
        gauge.Set("IcaoSearchStartCursor", kind);
        gauge.Set("IcaoSearchSuggestIcao", "_");
        gauge.Set("IcaoSearchEnterChar", gauge.Text("IcaoSearchSuggestIcao"));
        gauge.Set("CommonPointHelperSetFromIcaoSearch", 0);
        gauge.Text("CommonPointHelperGetCurrentCountryCodeTranslated");
        gauge.Set("FlightPlanAddFromFromCommonPoint", "found");
        gauge.Set("IcaoSearchNearest", 1);
    }
    gauge.Set("SearchRunwayFromAirportIcao", "XAAA");
}

void AddAnAirway(Gauge& gauge) {
    gauge.Set("RouteSuggestFrom", "A");
    gauge.Set("RouteListFrom", gauge.Text("RouteSuggestFrom"));
    gauge.Set("RouteListVia", 0);
    gauge.Set("RouteListEnd", gauge.Number("RouteGetListEndNumber") - 1);
    gauge.Set("RouteListApply", -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzedHost fuzzed;
    Simulator& host = fuzzed.Host;
    WriteNavData(AsText(data, size));
    host.LoadAircraft();
    Gauge gauge(host);
    LoadNavData(host, gauge);

    Element map(gauge, "navigraph", {400, 400});
    for (const char* parameter : {"SizeW", "SizeH", "ZoomInMeters"}) {
        map.Set(parameter, 3000);
    }
    gauge.Set("AutoPilotEnabled", 1);
    gauge.Set("AutoPilotAltitudeEnabled", 1);
    const auto use = [&](const std::string&) {
        host.Gps.Sequence();
        host.Frame(18);
        map.Frame();
        fuzzed.Check();
    };
    SweepProcedures(gauge, "XAAA", use);
    AddAnAirway(gauge);
    SearchEveryTable(gauge);
    use("airway and points");

    host.Events.clear();
    host.UnloadAircraft();
    return 0;
}
