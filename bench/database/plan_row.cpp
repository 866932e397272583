// A gauge enters a flight from one hub to the other and then changes it in every way that it can.
// The slowest single write is what a pilot would feel.
#include <algorithm>

#include "bench/database/plain_statements.h"
#include "bench/database/rows.h"
#include "bench/world/landmarks.h"

namespace {

constexpr int kLeastRows = 60;
// A plan of at least kLeastRows rows has this row well inside it, so the edits there have rows
// before and after them to deal with.
constexpr double kMiddleRow = 30;

// The constructor looks up the names and prepares the gauge, untimed. Each PlanFlight is then one
// round of timed writes, and CostliestWrite sums them up after the last round.
class Pilot {
public:
    explicit Pilot(Contestants& contestants);

    // Answers whether the plan was a whole one.
    bool PlanFlight();

    double CostliestWrite() const {
        double costliest = 0;
        // Takes the median over the rounds before the maximum over the writes, so one disturbed
        // round doesn't decide the result: a write that took 2, 9 and 3 ms counts as 3.
        for (const std::vector<double>& rounds : writes_) {
            costliest = std::max(costliest, Median(rounds));
        }
        return costliest;
    }

private:
    void ChooseSid();
    void EnterAirways();
    void ChooseStar();
    void ChooseApproach();
    void EditRows();
    bool IsWhole();

    template <typename Value>
    void Write(const std::string& property, const Value& value) {
        // A write is known by its place in the round, not by its property. The first round adds
        // the slots and later ones fill them again, so each round must make the same writes in the
        // same order, or samples of different writes would mix.
        if (next_ == writes_.size()) writes_.emplace_back();
        writes_[next_++].push_back(Seconds([&] { gauge_.Set(property, value); }));
    }

    Gauge& gauge_;
    std::string sid_;
    std::string star_;
    std::vector<Texts> airwayFixes_;
    std::vector<std::vector<double>> writes_;  // seconds, by write and round
    size_t next_ = 0;
};

Pilot::Pilot(Contestants& contestants) : gauge_(contestants.Module.Panel()) {
    PlainDatabase& plain = contestants.Plain;
    sid_ = LargestProcedure(plain, Sids(plain, kDepartureHub.Identifier));
    star_ = LargestProcedure(plain, Stars(plain, kArrivalHub.Identifier));
    for (const char* airway : kTrunkAirways) {
        airwayFixes_.push_back(FixesOfAirway(plain, airway));
    }
    for (const char* mode : {"SidManualMode", "StarManualMode", "ApproachManualMode"}) {
        gauge_.Set(mode, 0);
    }
    gauge_.Set("FlightPlanKeepMode", 1);
    // Takes the second fix of the second airway and keeps it as a common point under the name
    // "inserted", which EditRows later adds to the plan. It has to be done before the first round.
    gauge_.Set("IcaoSearchEnterChar", airwayFixes_[1][1]);
    gauge_.Set("CommonPointHelperCurrentName", "inserted");
    gauge_.Set("CommonPointHelperSetFromIcaoSearch", 0);
}

bool Pilot::PlanFlight() {
    next_ = 0;
    Write("FlightPlanClear", 1.0);
    Write("FlightPlanSetStartFromAirport", kDepartureHub.Identifier);
    Write("FlightPlanSetEndFromAirport", kArrivalHub.Identifier);
    // The second time, each choice rebuilds a plan that is whole already.
    for (int pass = 0; pass < 2; ++pass) {
        // Writes of the second pass get slots of their own, so a slow rebuild isn't averaged with
        // the first entry into an emptier plan.
        ChooseSid();
        EnterAirways();
        ChooseStar();
        ChooseApproach();
    }
    // Checked before EditRows, which deletes a row and flies direct to another, so the plan may no
    // longer be whole afterwards.
    const bool whole = IsWhole();
    EditRows();
    return whole;
}

void Pilot::ChooseSid() {
    Write("SidNamesByAirportEnterChar", "list");
    Write("SidSelectedCurrentName", sid_);
    Write("SidRunwayEnterChar", "list");
    Write("FlightPlanSetSidRunwayFromSidRunwayIndex", 0.0);
    Write("FlightPlanSetSidFromSidTransitionIndex", 0.0);
}

void Pilot::EnterAirways() {
    // The constructor filled airwayFixes_ in the order of kTrunkAirways, so one index serves both,
    // and it is also the number under which the plan gets the piece.
    for (size_t piece = 0; piece < airwayFixes_.size(); ++piece) {
        Write("RouteCurrentStart", airwayFixes_[piece].front());
        Write("RouteCurrentRouteName", kTrunkAirways[piece]);
        Write("RouteCurrentEnd", airwayFixes_[piece].back());
        Write("RouteSetCurrentRoute", static_cast<double>(piece));
    }
}

void Pilot::ChooseStar() {
    Write("StarNamesByAirportEnterChar", "list");
    Write("StarSelectedCurrentName", star_);
    Write("FlightPlanSetStarFromStarTransitionIndex", 0.0);
}

void Pilot::ChooseApproach() {
    Write("ApproachNamesByAirportEnterChar", "list");
    Write("ApproachSelectedNameFromApproachNamesByAirport", 0.0);
    Write("FlightPlanSetApproachFromApproachTransitionIndex", 0.0);
}

void Pilot::EditRows() {
    Write("FlightPlanAddIndex", kMiddleRow);
    Write("FlightPlanAddFromFromCommonPoint", "inserted");
    Write("FlightPlanIndex", kMiddleRow);
    Write("FlightPlanSetSpeedAndAltitude", "280/FL350");
    Write("FlightPlanAddTitle", kMiddleRow);
    Write("FlightPlanClearTitles", 1.0);
    Write("FlightPlanDelete", kMiddleRow);
    Write("FlightPlanDirectToIndex", kMiddleRow);
    Write("FlightPlanSeekNearest", 1.0);
}

bool Pilot::IsWhole() {
    const auto isSet = [&](const std::string& section) {
        return gauge_.Number("FlightPlanIs" + section + "Set") != 0;
    };
    // Having every section set isn't enough: the plan must also have kLeastRows rows, which keeps
    // kMiddleRow valid.
    return std::ranges::all_of(Texts{"Sid", "Route", "Star", "Approach", "Final"}, isSet) &&
           gauge_.Number("FlightPlanGetNumber") >= kLeastRows;
}

}  // namespace

void AddPlanRow(Table& table, Contestants& contestants) {
    const Statement sidNames = Sids(contestants.Plain, kDepartureHub.Identifier).Names();
    Pilot pilot(contestants);
    bool whole = true;
    // The race sets the rounds and times the yardstick. Its time for a whole PlanFlight goes
    // unused, as the row shows the costliest single write instead. One plan that isn't whole, in
    // any round, marks the row as wrong.
    const Timing rounds = Race(
        kQueryRounds, [&] { whole &= pilot.PlanFlight(); },
        [&] { contestants.Plain.Select(sidNames); });
    table.AddTiming("costliest write of a gate-to-gate plan",
                    {pilot.CostliestWrite(), rounds.Yardstick}, 0.25, whole);
}
