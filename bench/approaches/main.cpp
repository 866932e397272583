// bench_approaches <NavData folder> [<every how many airports>] [--worst <how many>]: applies every
// approach that the pickers offer, each final approach alone and after each of its transitions, as
// a pilot would through the gauge's properties, and judges how each course to a fix is drawn on the
// host GPS. Then counts the SIDs listed for a runway that none of their parts name. With --worst,
// it also lists the courses that end furthest off their course or go furthest round, with their
// legs and drawn points. Works in the current folder, on the cycle that make_world writes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <utility>

#include "bench/approaches/course_judge.h"
#include "bench/approaches/procedure_file.h"
#include "bench/database/plotwell.h"
#include "flightplan/section.h"
#include "geo/geodesy.h"
#include "simhost/navdata_folder.h"

namespace fs = std::filesystem;

namespace {

// About 11 cm of latitude. The positions compared come from the procedure file, the gauge and the
// host GPS, so exact equality would be too strict.
constexpr double kSamePlace = 1e-6;  // degrees

// Works from the right, so an inserted comma doesn't shift the places still to come: 1234567
// becomes 1234,567 and then 1,234,567. Expects a count, not a negative number.
std::string Thousands(int number) {
    std::string text = std::to_string(number);
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) {
        text.insert(at, ",");
    }
    return text;
}

std::string OneIn(int part, int whole) {
    return Thousands(part) + " of " + Thousands(whole);
}

bool IsAt(PointLatLon a, PointLatLon b) {
    return std::abs(a.latitude - b.latitude) < kSamePlace &&
           std::abs(a.longitude - b.longitude) < kSamePlace;
}

// Counts of verdicts with the totals they are shares of: Loops of Turning, Corners of Straight,
// Round of Arriving and OffCourse of Courses. A course whose arrival track is unknown counts only
// in Courses and perhaps OffCourse, so Turning and Straight together can be fewer than Courses.
struct Tally {
    int Loops = 0;
    int Turning = 0;
    int Corners = 0;
    int Straight = 0;
    int OffCourse = 0;
    int Round = 0;
    int Arriving = 0;
    int Courses = 0;

    void Add(const CourseVerdict& verdict) {
        Round += verdict.GoesRound();
        Arriving += verdict.ExtraTurn.has_value();
        Loops += verdict.Loops();
        Turning += verdict.Turns && verdict.FirstOff;
        Corners += verdict.Corners();
        Straight += !verdict.Turns && verdict.FirstOff;
        OffCourse += verdict.MissesCourse();
        ++Courses;
    }
};

// A row of the plan, and the first host GPS point at its place after those of the rows before: the
// end of a course to a fix, though not of a hold, whose path begins and ends at its fix.
struct PlanRow {
    std::string Identifier;
    PointLatLon Position;
    Section CreatedBy = Section::WholePlan;
    // An index into Measure::points_ as the same ReadPlan filled it; the next ReadPlan makes it
    // stale.
    std::optional<size_t> ReachedAt;
};

using Parts = std::vector<PublishedPart>;

// The first part of that kind and name, or of that part too; or a later one of those, as the
// pickers list parts of one name in the order of the file.
const PublishedPart* FindPart(const Parts& parts, const std::string& kind, const std::string& name,
                              const std::string& part = "", int later = 0) {
    for (const PublishedPart& candidate : parts) {
        // `later` counts down only on a part that matches the rest, since && stops early: 1 skips
        // the first match and returns the second.
        if (candidate.Kind == kind && candidate.Name == name &&
            (part.empty() || candidate.Part == part) && later-- == 0) {
            return &candidate;
        }
    }
    return nullptr;
}

std::string SectionName(Section section, const PublishedLeg& first) {
    switch (section) {
        case Section::ApproachTransition: return "transitions";
        case Section::FinalApproach:
            return first.HasBearing ? "final approaches whose IF has a bearing"
                                    : "final approaches whose IF has none";
        default: return "missed approaches";
    }
}

// A course that reaches its fix off its course or goes round, as the list of the worst shows it.
struct Missed {
    double EndOff = 0;
    double ExtraTurn = 0;
    std::string Text;

    // EndOff decides and ExtraTurn breaks ties: 30 off with no extra turn ranks above 25 off with
    // 400.
    bool operator>(const Missed& other) const {
        return std::pair(EndOff, ExtraTurn) > std::pair(other.EndOff, other.ExtraTurn);
    }
};

// Where a point lies from the fix: how far along the course (negative before the fix) and to its
// right, in miles, on a flat chart about the fix.
std::string AlongAndAcross(PointLatLon point, PointLatLon fix, double course) {
    // With course 90, a point 2 NM from the fix on bearing 240 is 150 degrees off: 2 cos 150 is
    // -1.73, before the fix, and 2 sin 150 is 1.00 to the right. The difference needs no
    // normalizing, as sine and cosine repeat every 360 degrees.
    const double off = (TrueBearing(fix, point) - course) * kRadiansPerDegree;
    const double miles = DistanceNm(fix, point);
    char text[32];
    std::snprintf(text, sizeof text, " %.2f,%.2f", miles * std::cos(off), miles * std::sin(off));
    return text;
}

// Without an arrival track the first chord reads -1.0, which no real difference can be, while the
// arrival and the extra turn read 0. The points are placed against the last one of the path, which
// is the fix.
std::string Describe(const CourseVerdict& verdict, std::optional<double> arrival, double course,
                     const std::vector<PointLatLon>& path) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "off %.1f at the end, first chord %.1f, arrival %+.1f, %.0f degrees more than "
                  "the least turn",
                  verdict.EndOff, verdict.FirstOff.value_or(-1),
                  arrival ? SignedAngleDifference(*arrival, course) : 0.0,
                  verdict.ExtraTurn.value_or(0));
    std::string points = "\n    points along,right of the course:";
    for (const PointLatLon point : path) {
        points += AlongAndAcross(point, path.back(), course);
    }
    return text + points;
}

// Drives one gauge through the approaches and SIDs of the airports given to it and keeps the
// counts until they are printed. For a plan, JudgeApproaches makes the selection and sets plan_,
// JudgePlan has ReadPlan take a snapshot of the plan and the drawn points, and JudgeLegs judges
// that. The selections live in the gauge, so the order of the writes matters.
class Measure {
public:
    explicit Measure(int worst);

    void JudgeApproaches(const std::string& airport, const Parts& parts);
    void CountSids(const std::string& airport, const Parts& parts,
                   const std::set<std::string>& runways);
    void Print() const;
    void PrintWorst();

private:
    void SetAirport(const std::string& property, const std::string& airport);
    std::vector<std::string> Refilled(const std::string& list);
    void JudgePlan(const PublishedPart& final, const PublishedPart* transition);
    std::vector<PlanRow> ReadPlan();
    void JudgeLegs(const PublishedPart& part, const std::vector<Section>& sections,
                   const std::vector<PlanRow>& rows, const std::string& before);

    // Declared before gauge_, which is bound to its panel during construction.
    Plotwell module_;
    Gauge& gauge_ = module_.Panel();
    std::vector<PointLatLon> points_;
    int plans_ = 0;
    // CF legs left out of the tallies, for want of a plan row or of a drawn start.
    int unmatched_ = 0;
    Tally all_;
    std::map<std::string, Tally> bySection_;
    std::map<std::string, Tally> byLegBefore_;
    int sidsListed_ = 0;
    int sidsOfOtherRunways_ = 0;
    // How many of missed_ to print; at 0 none are collected.
    int worst_ = 0;
    std::string plan_;
    std::vector<Missed> missed_;
};

Measure::Measure(int worst) : worst_(worst) {
    // The airports are set on the flight plan and not on the pickers, so manual mode stays off
    // throughout.
    for (const char* mode : {"SidManualMode", "StarManualMode", "ApproachManualMode"}) {
        gauge_.Set(mode, 0);
    }
}

// Enters the airport in the search, hands it to the airport helper and last writes `property`,
// which decides the airport's role: the end of the plan for approaches, its start for SIDs.
void Measure::SetAirport(const std::string& property, const std::string& airport) {
    gauge_.Set("IcaoSearchStartCursor", "A");
    gauge_.Set("IcaoSearchEnterChar", airport);
    gauge_.Set("AirportHelperCurrentName", airport);
    gauge_.Set("AirportHelperSetFromIcaoSearch", 0);
    gauge_.Set(property, airport);
}

// `list` is the common beginning of the property names: SidRunway stands for SidRunwayEnterChar,
// SidRunwayNumber, SidRunwayIndex and SidRunwayCurrentName. The write to the first refills the
// list; the other three read it.
std::vector<std::string> Measure::Refilled(const std::string& list) {
    gauge_.Set(list + "EnterChar", "x");
    const std::string number = list + "Number";
    const std::string index = list + "Index";
    const std::string name = list + "CurrentName";
    return module_.Read({number.c_str(), index.c_str(), name.c_str()});
}

void Measure::JudgeApproaches(const std::string& airport, const Parts& parts) {
    gauge_.Set("FlightPlanClear", 1);
    SetAirport("FlightPlanSetEndFromAirport", airport);
    const std::vector<std::string> approaches = Refilled("ApproachNamesByAirport");
    for (size_t i = 0; i < approaches.size(); ++i) {
        gauge_.Set("ApproachNamesByAirportIndex", static_cast<double>(i));
        gauge_.Set("ApproachSelectedNameFromApproachNamesByAirport", static_cast<double>(i));
        const PublishedPart* final = FindPart(parts, "FINAL", approaches[i]);
        // A name the picker offers but the file lacks ends the whole run, through the handler in
        // main.
        if (!final) throw std::runtime_error(airport + " has no final approach " + approaches[i]);
        plan_ = airport + " " + approaches[i];
        JudgePlan(*final, nullptr);
        // Names seen so far among this approach's transitions: the second entry called ABC gets 1
        // and is paired with the second such APPTR part of the file.
        std::map<std::string, int> listed;
        for (int j = 0; j < gauge_.Number("ApproachTransitionNumber"); ++j) {
            gauge_.Set("ApproachTransitionIndex", j);
            const std::string fix = gauge_.Text("ApproachTransitionCurrentName");
            const int before = listed[fix]++;
            gauge_.Set("FlightPlanSetApproachFromApproachTransitionIndex", j);
            plan_ = airport + " " + approaches[i] + " via " + fix;
            JudgePlan(*final, FindPart(parts, "APPTR", approaches[i], fix, before));
        }
    }
}

// Takes the drawn points and the plan's rows afresh, so it must follow the selection it is to
// show.
std::vector<PlanRow> Measure::ReadPlan() {
    points_.clear();
    for (const HostPosition& point : module_.Host().Gps.Points) {
        points_.push_back({point.Latitude, point.Longitude});
    }
    std::vector<PlanRow> rows;
    size_t next = 0;
    for (int i = 0; i < gauge_.Number("FlightPlanGetNumber"); ++i) {
        gauge_.Set("FlightPlanIndex", i);
        if (gauge_.Number("FlightPlanGetIsPlanPoint") == 0) continue;
        PlanRow row{.Identifier = gauge_.Text("FlightPlanGetWaypoint1Identifier"),
                    .Position = {gauge_.Number("FlightPlanGetWaypoint1Latitude"),
                                 gauge_.Number("FlightPlanGetWaypoint1Longitude")},
                    .CreatedBy = static_cast<Section>(gauge_.Number("FlightPlanGetCreatedBy"))};
        // The search goes forward only, so a fix that occurs twice is matched to its own passage.
        // With points A, B, C, B, rows A, B, X, B are reached at 0, 1, none and 3: a row without a
        // point leaves `next` where it was.
        for (size_t point = next; point < points_.size(); ++point) {
            if (IsAt(points_[point], row.Position)) {
                row.ReachedAt = point;
                next = point + 1;
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The transition comes first so that its last leg can serve as the leg before the final approach;
// it must have at least one leg. The final approach's part also holds the missed approach's legs,
// hence two sections in one call.
void Measure::JudgePlan(const PublishedPart& final, const PublishedPart* transition) {
    ++plans_;
    const std::vector<PlanRow> rows = ReadPlan();
    std::string before = "IF";
    if (transition) {
        JudgeLegs(*transition, {Section::ApproachTransition}, rows, before);
        before = transition->Legs.back().Code;
    }
    JudgeLegs(final, {Section::FinalApproach, Section::MissedApproach}, rows, before);
}

// Each CF of the part against the next row of its sections that is at its fix. Its path begins at
// the last point before that which is at the row before: a hold's path begins and ends at its
// fix. The leg before the first is `before`: that of the part flown before, or the plan's start.
void Measure::JudgeLegs(const PublishedPart& part, const std::vector<Section>& sections,
                        const std::vector<PlanRow>& rows, const std::string& before) {
    size_t next = 0;
    for (size_t k = 0; k < part.Legs.size(); ++k) {
        const PublishedLeg& leg = part.Legs[k];
        if (leg.Code != "CF") continue;
        // The IF that opens a final approach is looked through: after a transition that ends in a
        // TF, IF then CF counts as after TF, and without a transition as after IF. In a
        // transition, the IF itself counts.
        const std::string after = k == 0 || (part.Legs[k - 1].Code == "IF" && part.Kind == "FINAL")
                                      ? before
                                      : part.Legs[k - 1].Code;
        const auto isLeg = [&](const PlanRow& row) {
            return std::ranges::find(sections, row.CreatedBy) != sections.end() &&
                   row.Identifier == leg.Fix && IsAt(row.Position, leg.Position);
        };
        // Rows already matched aren't searched again, so two CFs to the same fix take successive
        // rows. A failed search leaves `next` alone, and the legs after it can still match.
        const auto row =
            std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(next), rows.end(), isLeg);
        if (row == rows.end()) {
            ++unmatched_;
            continue;
        }
        next = static_cast<size_t>(row - rows.begin()) + 1;
        std::optional<size_t> start;
        // Keeps the last match: if the row before lies at points 3 and 9 and this one is reached
        // at 12, the path starts at 9. The first row of the plan has no row before it, and so gets
        // no start.
        for (size_t point = 0; row != rows.begin() && row->ReachedAt && point < *row->ReachedAt;
             ++point) {
            if (IsAt(points_[point], std::prev(row)->Position)) start = point;
        }
        if (!start) {
            ++unmatched_;
            continue;
        }
        const auto begin = points_.begin() + static_cast<std::ptrdiff_t>(*start);
        // Both ranges include the start point: it ends the track flown so far and begins the
        // course.
        const std::vector<PointLatLon> flown(points_.begin(), begin + 1);
        const std::vector<PointLatLon> path(
            begin, points_.begin() + static_cast<std::ptrdiff_t>(*row->ReachedAt) + 1);
        // From magnetic to true, as the bearings between points are true: 90 with a declination of
        // 5 gives 95.
        const double course = leg.Course + Declination(leg.Position, {});
        const std::optional<double> arrival = ArrivalTrack(flown);
        const CourseVerdict verdict = JudgeCourse(path, arrival, course, leg.Side);
        if (worst_ > 0 && (verdict.MissesCourse() || verdict.GoesRound())) {
            const std::string legBefore = k == 0 ? "(the part before)" : part.Legs[k - 1].Line;
            missed_.push_back({verdict.EndOff, verdict.ExtraTurn.value_or(0),
                               plan_ + ", after " + after + ": " +
                                   Describe(verdict, arrival, course, path) + "\n    " + legBefore +
                                   "\n    " + leg.Line});
        }
        // One course goes into three tallies, so the rows of either breakdown add up to the total.
        all_.Add(verdict);
        byLegBefore_["after " + after].Add(verdict);
        bySection_[SectionName(row->CreatedBy, part.Legs.front())].Add(verdict);
    }
}

// A runway lists the SIDs with a part for it, and those that name none of the airport's runways.
void Measure::CountSids(const std::string& airport, const Parts& parts,
                        const std::set<std::string>& runways) {
    std::map<std::string, std::set<std::string>> runwaysNamed;
    for (const PublishedPart& part : parts) {
        if (part.Kind != "SID") continue;
        // Makes an entry even when no runway is named. A SID with parts 09L and ALL has {09L}; one
        // with only ALL stays empty, and is never counted as belonging to another runway.
        auto& named = runwaysNamed[part.Name];
        if (runways.contains(part.Part)) named.insert(part.Part);
    }
    gauge_.Set("FlightPlanClear", 1);
    SetAirport("FlightPlanSetStartFromAirport", airport);
    const std::vector<std::string> listed = Refilled("SidRunway");
    for (size_t r = 0; r < listed.size(); ++r) {
        // A fresh start for each runway, so that the choice of the one before leaves nothing
        // behind; the runway list is refilled because the choice is an index into it.
        gauge_.Set("FlightPlanClear", 1);
        SetAirport("FlightPlanSetStartFromAirport", airport);
        Refilled("SidRunway");
        gauge_.Set("FlightPlanSetSidRunwayFromSidRunwayIndex", static_cast<double>(r));
        for (const std::string& sid : Refilled("SidNamesByAirport")) {
            const std::set<std::string>& named = runwaysNamed[sid];
            ++sidsListed_;
            sidsOfOtherRunways_ += !named.empty() && !named.contains(listed[r]);
        }
    }
}

void Measure::Print() const {
    std::cout << Thousands(plans_) << " plans; " << Thousands(all_.Courses)
              << " courses to a fix judged";
    if (unmatched_ > 0) std::cout << ", " << Thousands(unmatched_) << " not found in the plan";
    std::cout << "\n\n| courses to a fix (CF) | a CF that turns begins over 45 deg off the track "
                 "flown (a loop) | a CF reaches its fix over 20 deg off its course (over its last "
                 "0.5 NM) | a straight CF begins over 45 deg off the track flown (a corner) | a CF "
                 "turns over 180 deg more than onto its course from the track flown (goes round) "
                 "|\n|---|---|---|---|---|\n";
    const auto print = [](const std::string& name, const Tally& tally) {
        std::cout << "| " << name << " | " << OneIn(tally.Loops, tally.Turning) << " | "
                  << OneIn(tally.OffCourse, tally.Courses) << " | "
                  << OneIn(tally.Corners, tally.Straight) << " | "
                  << OneIn(tally.Round, tally.Arriving) << " |\n";
    };
    print("**all**", all_);
    for (const auto& [name, tally] : bySection_) {
        print(name, tally);
    }
    for (const auto& [name, tally] : byLegBefore_) {
        print(name, tally);
    }
    std::cout << "\na SID listed for a runway that none of its parts name: "
              << OneIn(sidsOfOtherRunways_, sidsListed_) << "\n";
}

void Measure::PrintWorst() {
    if (worst_ == 0) return;
    // No more than there are; only this many are put in order, and the rest of missed_ is left
    // unsorted.
    const auto end = missed_.begin() + std::min<std::ptrdiff_t>(worst_, std::ssize(missed_));
    std::partial_sort(missed_.begin(), end, missed_.end(), std::greater());
    std::cout << "\nthe courses that reach their fix furthest off their course, then those that "
                 "turn furthest round:\n";
    for (auto missed = missed_.begin(); missed != end; ++missed) {
        std::cout << missed->Text << "\n";
    }
}

// The runway names of each airport.
std::map<std::string, std::set<std::string>> ReadRunways(const fs::path& airportsFile) {
    std::map<std::string, std::set<std::string>> runways;
    std::ifstream file(airportsFile);
    std::string airport;
    for (std::string line; std::getline(file, line);) {
        // The name runs from the third character to the next comma, or to the end of the line if
        // there is none. An R line belongs to the last A line above it.
        if (line.starts_with("A,")) airport = line.substr(2, line.find(',', 2) - 2);
        if (line.starts_with("R,")) runways[airport].insert(line.substr(2, line.find(',', 2) - 2));
    }
    return runways;
}

int Run(const fs::path& navData, int every, int worst) {
    const auto started = std::chrono::steady_clock::now();
    InstallNavData(navData);
    Measure measure(worst);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(navData / "PROC")) {
        files.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting makes the same step pick the same
    // airports on each run.
    std::ranges::sort(files);
    const auto runways = ReadRunways(navData / "airports.txt");
    int airports = 0;
    // `every` must be at least 1, which main ensures, or the loop wouldn't advance. With 10 files
    // and a step of 3, files 0, 3, 6 and 9 are taken.
    for (size_t i = 0; i < files.size(); i += every) {
        const std::string airport = files[i].stem().string();
        const Parts parts = ReadProcedureFile(files[i]);
        measure.JudgeApproaches(airport, parts);
        const auto found = runways.find(airport);
        measure.CountSids(airport, parts,
                          found == runways.end() ? std::set<std::string>() : found->second);
        ++airports;
    }
    std::cout << "\n== Approaches of " << Thousands(airports) << " of "
              << Thousands(static_cast<int>(files.size())) << " airports with procedures (every "
              << every << ")\n\n";
    measure.Print();
    measure.PrintWorst();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "\nin " << std::lround(seconds) << " s\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int worst = 0;
    // Taken out first, wherever it stands, so that only the positional arguments remain. Without a
    // number after it, it stays among them.
    const auto option = std::ranges::find(arguments, "--worst");
    if (option != arguments.end() && option + 1 != arguments.end()) {
        worst = std::max(std::atoi(option[1].c_str()), 0);
        arguments.erase(option, option + 2);
    }
    if (arguments.empty() || arguments.size() > 2) {
        std::cerr << "usage: bench_approaches <NavData folder> [<every how many airports>] "
                     "[--worst <how many>]\n";
        return 2;
    }
    try {
        return Run(arguments[0], arguments.size() == 2 ? std::max(std::stoi(arguments[1]), 1) : 1,
                   worst);
    } catch (const std::exception& error) {
        std::cerr << "bench_approaches: " << error.what() << "\n";
        return 2;
    }
}
