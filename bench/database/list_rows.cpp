// The lists of the two busiest airports and of the busiest fix, which are the longest there are.
#include <functional>

#include "bench/database/plain_statements.h"
#include "bench/database/rows.h"
#include "bench/world/landmarks.h"
#include "navdb/procedure_queries.h"

namespace {

// A GaugeList names the properties for the number of entries, the index and the entry at that
// index, in that order.
constexpr GaugeList kSidRunways{"SidRunwayNumber", "SidRunwayIndex", "SidRunwayCurrentName"};
constexpr GaugeList kSidNames{"SidNamesByAirportNumber", "SidNamesByAirportIndex",
                              "SidNamesByAirportCurrentName"};
constexpr GaugeList kStarNames{"StarNamesByAirportNumber", "StarNamesByAirportIndex",
                               "StarNamesByAirportCurrentName"};
constexpr GaugeList kApproaches{"ApproachNamesByAirportNumber", "ApproachNamesByAirportIndex",
                                "ApproachNamesByAirportCurrentName"};
constexpr GaugeList kAirways{"RouteGetListViaNumber", "RouteGetListViaIndex",
                             "RouteGetListViaCurrentName"};
constexpr GaugeList kAirwayEnds{"RouteGetListEndNumber", "RouteGetListEndIndex",
                                "RouteGetListEndCurrentName"};
constexpr GaugeList kAirwayPreview{"RouteGetListPreviewNumber", "RouteGetListPreviewIndex",
                                   "RouteGetListPreviewCurrentName"};

// Of `SELECT *` over a ProcedureJoin.
constexpr int kNameColumn = 5;
constexpr int kPartColumn = 6;
constexpr int kTransitionFixColumn = 7;
// Unlike the columns above, this one is of `SELECT *` over Runway alone.
constexpr int kDesignatorColumn = 2;

// Names with a part for the runway, or all of them when none has one. The text goes on from a
// condition, so `orElse` must be empty or begin with OR; ?1 is used twice but bound once.
Statement NamesForRunway(const ProcedureJoin& join, const std::string& runway,
                         const std::string& orElse = "") {
    return {join.Names().Sql + " AND (TransitionRunwayID = ?1 OR NOT EXISTS (SELECT 1" + join.From +
                " AND TransitionRunwayID = ?1)" + orElse + ")",
            {runway}};
}

// A SID of another runway is never offered, even when none has a part for this one.
Statement SidsForRunway(const ProcedureJoin& join, const std::string& runway,
                        const std::string& orElse) {
    return {join.Names().Sql + " AND (TransitionRunwayID = ?1" + orElse + ")", {runway}};
}

// Begins at FROM, so a caller can select whole rows, or only idCode for use inside IN.
std::string RunwaysOf(const ProcedureJoin& join) {
    return " FROM Runway WHERE AirportId = " + join.AirportId;
}

// The parts that name a runway of the airport. A SID or STAR with none leads to every runway.
std::string NamingARunway(const ProcedureJoin& join) {
    // From already ends in a condition, so further ones are added with AND.
    return join.From + " AND TransitionRunwayID IN (SELECT idCode" + RunwaysOf(join) + ")";
}

// With parts 09L and ALL a procedure is left out, as 09L names a runway; with ALL alone it leads
// to every runway.
std::string LeadsToEveryRunway(const ProcedureJoin& join) {
    return join.NameColumn + " NOT IN (SELECT " + join.NameColumn + NamingARunway(join) + ")";
}

Statement Transitions(const ProcedureJoin& join, const std::string& name) {
    return {"SELECT *" + join.From + " AND " + join.NameColumn +
                " = ? AND TransitionRunwayID NOT IN (SELECT idCode" + RunwaysOf(join) + ")",
            {name},
            kPartColumn};
}

// Adds one table row for each list. A method first sets the gauge to the state that its lists
// depend on, then hands the fill, the way to read the answer and the plain statement to Add,
// directly or through AddWrite and AddQuery. It holds only references, so the table and the
// contestants must outlive it.
class ListRows {
public:
    ListRows(Table& table, Contestants& contestants)
        : table_(table),
          module_(contestants.Module),
          gauge_(module_.Panel()),
          plain_(contestants.Plain),
          queries_(contestants.Queries) {}

    void AddRunways();
    void AddSids();
    void AddStars();
    void AddApproaches();
    void AddAirways();

private:
    void Add(const std::string& work, const std::function<void()>& fill,
             const std::function<Texts()>& answer, const Statement& statement) {
        Texts expected;
        // `answer` runs once, after the race, so reading the list back isn't timed.
        const Timing timing =
            Race(kQueryRounds, fill, [&] { expected = plain_.Select(statement); });
        // A plain statement that scanned must be beaten tenfold, any other only matched. An empty
        // expected list fails the check, as two empty lists would agree without proving anything.
        table_.AddTiming("list " + work, timing, plain_.LastScanned() ? 0.1 : 1,
                         !expected.empty() && answer() == expected);
    }

    template <typename Value>
    void AddWrite(const std::string& work, const std::string& property, const Value& value,
                  const GaugeList& list, const Statement& statement) {
        Add(
            work, [&] { gauge_.Set(property, value); }, [&] { return module_.Read(list); },
            statement);
    }

    // For a list whose property goes on to compute legs.
    template <typename Query, typename Field>
    void AddQuery(const std::string& work, Query query, Field shown, const Statement& statement) {
        const auto answer = [&] {
            Texts names;
            for (const auto& record : query()) {
                // `shown` can be a member of the record, or std::identity for plain names;
                // std::invoke takes both.
                names.emplace_back(std::invoke(shown, record));
            }
            return names;
        };
        Add(work, query, answer, statement);
    }

    Table& table_;
    Plotwell& module_;
    Gauge& gauge_;
    PlainDatabase& plain_;
    SqliteDatabase& queries_;
};

void ListRows::AddRunways() {
    const auto answer = [&] {
        Texts names;
        gauge_.Set("RunwayHelperName", "listed");
        // The search only gives a number of matches; the helper is pointed at each in turn to read
        // its designator.
        for (int index = 0; index < gauge_.Number("SearchRunwayMatchedNumber"); ++index) {
            gauge_.Set("RunwayHelperSetFromRunwaySearch", index);
            names.push_back(gauge_.Text("RunwayHelperCurrentIdCode"));
        }
        return names;
    };
    Add("runways", [&] { gauge_.Set("SearchRunwayFromAirportIcao", kDepartureHub.Identifier); },
        answer,
        {"SELECT * FROM Runway WHERE AirportId = (SELECT Id FROM Airport WHERE Identifier = ?)",
         {kDepartureHub.Identifier},
         kDesignatorColumn});
}

void ListRows::AddSids() {
    const ProcedureJoin sids = Sids(plain_, kDepartureHub.Identifier);
    const std::string sid = LargestProcedure(plain_, sids);
    gauge_.Set("SidManualMode", 1);
    gauge_.Set("SidSetAirportFrom", kDepartureHub.Identifier);

    // The order matters from here: this row and the next are measured before a runway or a SID is
    // chosen, as the choices below narrow the lists.
    AddWrite("SIDs", "SidNamesByAirportEnterChar", "1", kSidNames, sids.Names());
    // A runway is listed if a SID has a part for it, or if some SID of the airport names no
    // runway; one such SID brings in all the runways.
    AddWrite("runways with SIDs", "SidRunwayEnterChar", "1", kSidRunways,
             {"SELECT *" + RunwaysOf(sids) +
                  " AND (idCode IN (SELECT DISTINCT TransitionRunwayID FROM Sid WHERE SidId IN "
                  "(SELECT ProcedureId FROM Procedure WHERE ProcedureType = 0 AND AirportId = " +
                  sids.AirportId + ")) OR EXISTS (SELECT 1" + sids.From + " AND " +
                  LeadsToEveryRunway(sids) + "))",
              {},
              kDesignatorColumn});

    // Chooses the first entry of the runway list that the row before filled; the plain statement
    // takes its name back from the gauge, so both look for the same runway.
    gauge_.Set("FlightPlanSetSidRunwayFromSidRunwayIndex", 0);
    AddWrite("SIDs of a runway", "SidNamesByAirportEnterChar", "1", kSidNames,
             SidsForRunway(sids, gauge_.Text("SidRunwayCurrentTemporalName"),
                           " OR " + LeadsToEveryRunway(sids)));

    gauge_.Set("SidSelectedCurrentName", sid);
    // Ends in a condition, so it serves as it is for the runways named and, with one more AND, to
    // test whether any is. A SID that names none lists all the runways.
    const std::string parts = "SELECT TransitionRunwayID" + sids.From + " AND SidIdCode = ?1";
    AddWrite("runways of a SID", "SidRunwayEnterChar", "1", kSidRunways,
             {"SELECT *" + RunwaysOf(sids) + " AND (idCode IN (" + parts + ") OR NOT EXISTS (" +
                  parts + " AND TransitionRunwayID IN (SELECT idCode" + RunwaysOf(sids) + ")))",
              {sid},
              kDesignatorColumn});

    const int32_t airport = std::stoi(sids.AirportId);
    AddQuery(
        "transitions of a SID",
        [&] { return FindTransitions(queries_, ProcedureType::Sid, airport, sid); },
        &ProcedurePart::TransitionRunwayID, Transitions(sids, sid));
}

void ListRows::AddStars() {
    const ProcedureJoin stars = Stars(plain_, kArrivalHub.Identifier);
    const std::string star = LargestProcedure(plain_, stars);
    const int32_t airport = std::stoi(stars.AirportId);
    const std::string runway = plain_.SelectOne({"SELECT idCode" + RunwaysOf(stars)});
    gauge_.Set("StarManualMode", 1);
    gauge_.Set("StarSetAirportTo", kArrivalHub.Identifier);

    AddWrite("STARs", "StarNamesByAirportEnterChar", "1", kStarNames, stars.Names());
    AddQuery(
        "STARs of a runway",
        [&] { return FindProcedureNames(queries_, ProcedureType::Star, airport, runway); },
        std::identity(), NamesForRunway(stars, runway, " OR " + LeadsToEveryRunway(stars)));
    AddQuery(
        "transitions of a STAR",
        [&] { return FindTransitions(queries_, ProcedureType::Star, airport, star); },
        &ProcedurePart::TransitionRunwayID, Transitions(stars, star));
    // Parts marked ALL are left out, as they don't name a single runway.
    AddQuery("runways of a STAR", [&] { return FindStarRunwayParts(queries_, airport, star); },
             &ProcedurePart::TransitionRunwayID,
             {"SELECT *" + stars.From +
                  " AND StarIdCode = ? AND TransitionRunwayID != 'ALL' AND StarSegmentType IN (2, "
                  "3, 5, 6)",
              {star},
              kPartColumn});
}

void ListRows::AddApproaches() {
    const ProcedureJoin stars = Stars(plain_, kArrivalHub.Identifier);
    const ProcedureJoin finals = FinalApproaches(plain_, kArrivalHub.Identifier);
    const ProcedureJoin transitions = ApproachTransitions(plain_, kArrivalHub.Identifier);
    const std::string star = LargestProcedure(plain_, stars);
    // Chosen from the transitions rather than the final approaches, so it has transitions to list.
    const std::string approach = LargestProcedure(plain_, transitions);
    const int32_t airport = std::stoi(finals.AirportId);
    gauge_.Set("ApproachManualMode", 1);
    gauge_.Set("ApproachSetAirportTo", kArrivalHub.Identifier);

    AddWrite("approaches", "ApproachNamesByAirportEnterChar", "1", kApproaches,
             {"SELECT *" + finals.From, {}, kNameColumn});
    // An approach follows the STAR if the STAR has a part for its runway, or if the STAR names
    // none of the airport's runways. The first EXISTS keeps an unknown STAR from passing as one
    // that names none and so matching all.
    AddQuery("approaches after a STAR",
             [&] { return FindApproachesAfterStar(queries_, airport, star); },
             &ApproachSelection::FinalIdCode,
             {"SELECT *" + finals.From + " AND (RunwayID IN (SELECT DISTINCT TransitionRunwayID" +
                  stars.From + " AND StarIdCode = ?1) OR (EXISTS (SELECT 1" + stars.From +
                  " AND StarIdCode = ?1) AND NOT EXISTS (SELECT 1" + NamingARunway(stars) +
                  " AND StarIdCode = ?1)))",
              {star},
              kNameColumn});
    AddQuery("transitions of an approach",
             [&] { return FindApproachTransitions(queries_, airport, approach); },
             &ProcedureSelection::TransitionFix,
             {"SELECT *" + transitions.From + " AND ApproachIdCode = ?",
              {approach},
              kTransitionFixColumn});
}

void ListRows::AddAirways() {
    // The fix from which the most segments start; a tie goes to the first identifier in order.
    const std::string fix = plain_.SelectOne(
        {"SELECT Waypoint1Identifier FROM AtsRouteSegment GROUP BY 1 ORDER BY count(*) DESC, 1"});
    const std::string leaving =
        " FROM AtsRoute JOIN AtsRouteSegment ON Id = RouteId WHERE Waypoint1Identifier = ? ORDER "
        "BY "
        "SegmentId";
    AddWrite("airways from a fix", "RouteListFrom", fix, kAirways,
             {"SELECT RouteIdentifier, Id, SegmentId, Waypoint1Latitude, Waypoint1Longitude, "
              "InboundCourse, OutboundCourse, Distance" +
                  leaving,
              {fix}});

    // Takes the first airway of the same ordered statement, the one that index 0 written to
    // RouteListVia below stands for.
    const std::string onAirway =
        " FROM AtsRouteSegment WHERE RouteId = " + plain_.SelectOne({"SELECT Id" + leaving, {fix}});
    // The segments of that airway from the one that leaves the fix onwards; without the lower
    // bound the fixes behind it would be listed too.
    const std::string onward = "SELECT *" + onAirway + " AND SegmentId >= (SELECT SegmentId" +
                               onAirway + " AND Waypoint1Identifier = ?1)";
    constexpr int kEndFixColumn = 5;
    AddWrite("fixes along an airway", "RouteListVia", 0.0, kAirwayEnds,
             {onward + " ORDER BY SegmentId", {fix}, kEndFixColumn});

    // Read while the gauge still holds the fixes of the row before; the last of them is the end
    // for the preview, which makes it the longest. With no fixes, at() below throws.
    const Texts ends = module_.Read(kAirwayEnds);
    const auto previewAfterStart = [&] {
        const Texts points = module_.Read(kAirwayPreview);
        // The preview begins with the start fix, which the statement, listing end fixes, doesn't
        // return. The bool adds 1, or 0 to an empty list, so begin never passes end.
        return Texts(points.begin() + !points.empty(), points.end());
    };
    Add("preview of an airway",
        [&] { gauge_.Set("RouteListEnd", static_cast<double>(ends.size() - 1)); },
        previewAfterStart,
        {onward + " AND SegmentId <= (SELECT SegmentId" + onAirway +
             " AND Waypoint2Identifier = ?2) ORDER BY SegmentId",
         {fix, ends.at(ends.size() - 1)},
         kEndFixColumn});
}

}  // namespace

void AddListRows(Table& table, Contestants& contestants) {
    ListRows rows(table, contestants);
    rows.AddRunways();
    rows.AddSids();
    rows.AddStars();
    rows.AddApproaches();
    rows.AddAirways();
}
