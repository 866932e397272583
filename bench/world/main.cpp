// make_world <folder>: writes a made-up NavData cycle with the size and the shapes of a real world
// cycle, the same one every time.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bench/world/airways.h"
#include "bench/world/procedures.h"
#include "bench/world/shares.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAirports = 15'754;
constexpr int kRunwayEnds = 39'362;
constexpr int kNavaids = 24'812;
constexpr int kVors = 7'278;
constexpr int kWaypoints = 230'000;
constexpr int kAirways = 12'000;
constexpr int kAirwaySegments = 93'000;
constexpr ProcedureCounts kProcedures{
    .Sids = 55'140, .Stars = 41'998, .ApproachTransitions = 67'274, .Finals = 32'945};

// Of the airports, counted from the busiest.
constexpr int kWithApproaches = 7'200;
// Must not exceed kWithApproaches, or the resizing in WriteProcedures would cut off shares.
constexpr int kWithSidsAndStars = 3'500;

void Write(const fs::path& path, const std::string& text) {
    std::ofstream file;
    // Set before opening, so that a file that can't be opened throws as well. The flush below
    // brings out write errors here, since the destructor would swallow them.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << text << std::flush;
}

// An NDB here has two letters, because a VOR of the same name would win from any distance.
void AddAirportNavaids(std::vector<Airfield>& airfields, Atlas& atlas, Dice& dice) {
    // Relies on the airfields being in order of rank. Those past kWithApproaches keep the Navaid
    // they came with.
    for (int rank = 0; rank < kWithApproaches; ++rank) {
        const bool vor = rank < kWithSidsAndStars;
        airfields[rank].Navaid =
            atlas.AddNavaid(vor ? Beacon::Vor : Beacon::Ndb, dice.Spell(vor ? "aaa" : "aa"),
                            airfields[rank].Position);
    }
}

void WriteProcedures(const fs::path& folder, const std::vector<Airfield>& airfields, Atlas& atlas,
                     Dice& dice) {
    auto sids = SharesByRank(kProcedures.Sids, kWithSidsAndStars, 28);
    auto stars = SharesByRank(kProcedures.Stars, kWithSidsAndStars, 40);
    // Pads with zeros, so that the airports from rank 3,500 on get approaches but no SIDs or
    // STARs.
    sids.resize(kWithApproaches);
    stars.resize(kWithApproaches);
    const auto transitions = SharesByRank(kProcedures.ApproachTransitions, kWithApproaches, 350);
    const auto finals = SharesByRank(kProcedures.Finals, kWithApproaches, 350);
    for (int rank = 0; rank < kWithApproaches; ++rank) {
        const ProcedureCounts counts{sids[rank], stars[rank], transitions[rank], finals[rank]};
        Write(folder / (airfields[rank].Identifier + ".txt"),
              ProcedureFile(airfields[rank], counts, atlas, dice));
    }
}

void WriteWorld(const fs::path& folder) {
    // One sequence of chance runs through all the steps below: moving a step, or drawing once more
    // in it, changes what the later ones make.
    Dice dice;
    Atlas atlas(dice);
    std::vector<Airfield> airfields = MakeAirfields(kAirports, kRunwayEnds, atlas, dice);
    AddAirportNavaids(airfields, atlas, dice);
    // Comes after the airports' own navaids, which count towards the totals.
    atlas.FillNavaids(kVors, kNavaids);

    // Creates the output folder too; opening a file would not.
    fs::create_directories(folder / "PROC");
    WriteProcedures(folder / "PROC", airfields, atlas, dice);
    Write(folder / "ats.txt", AirwaysFile(kAirways, kAirwaySegments, atlas, dice));
    // Procedures and airways add waypoints of their own, so the filling up, and then the writing
    // of the lists, has to wait for them.
    atlas.FillWaypoints(kWaypoints);
    Write(folder / "waypoints.txt", atlas.WaypointsFile());
    Write(folder / "navaids.txt", atlas.NavaidsFile());
    // Gives the airfields away, so nothing may use them after this.
    Write(folder / "airports.txt", AirportsFile(std::move(airfields)));
    Write(folder / "cycle_info.txt",
          "AIRAC cycle    : 2401\nVersion        : 1\nValid (from/to): 25/JAN/2024 - 22/FEB/2024\n"
          "\nA made-up world. Not for real navigation.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_world <folder>\n";
        return 2;
    }
    // Errors from streams and from the file system both derive from std::exception. They end in 1,
    // wrong usage in 2.
    try {
        WriteWorld(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make_world: " << error.what() << "\n";
        return 1;
    }
}
