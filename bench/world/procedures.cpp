#include "bench/world/procedures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "bench/world/fields.h"
#include "bench/world/leg_patterns.h"
#include "bench/world/leg_writer.h"
#include "geo/geodesy.h"

namespace {

struct ApproachKind {
    const char* Letter;
    const char* Leg;
    int Weight;
};

constexpr ApproachKind kApproachKinds[] = {{"R", "TF", 15036}, {"D", "CF", 8997}, {"I", "CF", 5627},
                                           {"N", "CF", 2918},  {"G", "TF", 332},  {"C", "CF", 35}};

// How far a procedure goes out of its way to use a fix that the airport already has.
constexpr double kSharingNm = 9;

// The segment types of an RNAV procedure, in flight order.
constexpr int kFirstPart = 4;
constexpr int kCommonRoute = 5;
constexpr int kLastPart = 6;

// A SID or STAR. Some are one runway part; the others fan out at both ends of a common route.
struct Outline {
    std::string Name;
    std::vector<const RunwayEnd*> Runways;
    Fix Inner;  // where the runway parts meet the common route
    Fix Outer;
    bool HasCommonRoute = false;
    std::vector<Fix> Transitions;
};

class ProcedureWriter {
public:
    ProcedureWriter(const Airfield& airfield, Atlas& atlas, Dice& dice)
        : airfield_(airfield), atlas_(atlas), dice_(dice), legs_(airfield, atlas, dice) {}

    std::string Sids(int parts);
    std::string Stars(int parts);
    std::string Approaches(int transitions, int finals);

private:
    Outline NextOutline(int& partsLeft, int simplePercent);
    std::string Link(const Fix& from, const Fix& to, int altitude, int climb);
    std::string ApproachTransition(const std::string& name, const RunwayEnd& runway, int ordinal);
    std::string Final(const std::string& name, const RunwayEnd& runway, const ApproachKind& kind);
    std::string Unique(const std::string& stem, const char* suffixPattern);

    Fix OnFinal(const RunwayEnd& runway, const char* prefix, double distance);
    double FinalDrift(const RunwayEnd& runway);
    Fix InitialApproachFix(const RunwayEnd& runway, int ordinal);
    Fix ArcStart(const Fix& end, int ordinal, double beyond);
    Fix EnrouteFix(double bearing, double distance);
    int Above(int feet) const { return airfield_.Elevation / 100 * 100 + feet; }

    const Airfield& airfield_;
    Atlas& atlas_;
    Dice& dice_;
    LegWriter legs_;
    std::set<std::string> names_;
    std::map<std::string, Fix> finalFixes_;
    std::map<std::string, double> finalDrifts_;  // degrees, by runway
};

std::string ProcedureWriter::Sids(int parts) {
    // At one airport in 25, one SID in 5 names no runway: its common route leaves from the field.
    const bool someNameNoRunway = dice_.Percent(4);
    std::string text;
    while (parts > 0) {
        Outline sid = NextOutline(parts, 68);
        if (someNameNoRunway && dice_.Percent(20)) {
            parts += static_cast<int>(sid.Runways.size()) + sid.HasCommonRoute - 1;
            sid.Runways.clear();
            sid.HasCommonRoute = false;
            legs_.StartAt(airfield_.Navaid, 0, Above(100), 1000);
            text += Line("SID", sid.Name, "ALL", kCommonRoute);
            text += legs_.Fly("DF TF", sid.Outer) + "\n";
        }
        for (const RunwayEnd* runway : sid.Runways) {
            legs_.StartAt(airfield_.Navaid, runway->Heading, Above(100), 1000);
            text += Line("SID", sid.Name, runway->Name, kFirstPart);
            text += legs_.Fly(dice_.PickWeighted(kDepartures).Codes, sid.Inner) + "\n";
        }
        if (sid.HasCommonRoute) {
            text += Line("SID", sid.Name, "ALL", kCommonRoute);
            text += Link(sid.Inner, sid.Outer, Above(5000), 1000);
        }
        for (const Fix& exit : sid.Transitions) {
            text += Line("SID", sid.Name, exit.Identifier, kLastPart);
            text += Link(sid.Outer, exit, Above(9000), 2000);
        }
    }
    return text;
}

std::string ProcedureWriter::Stars(int parts) {
    std::string text;
    while (parts > 0) {
        const Outline star = NextOutline(parts, 42);
        for (const Fix& entry : star.Transitions) {
            text += Line("STAR", star.Name, entry.Identifier, kFirstPart);
            text += Link(entry, star.Outer, Above(20000), -2000);
        }
        if (star.HasCommonRoute) {
            text += Line("STAR", star.Name, "ALL", kCommonRoute);
            text += Link(star.Outer, star.Inner, Above(12000), -1000);
        }
        for (const RunwayEnd* runway : star.Runways) {
            const Fix end = InitialApproachFix(*runway, 0);
            legs_.StartAt(star.Inner, 0, Above(8000), -1000);
            text += Line("STAR", star.Name, runway->Name, kLastPart);
            text += legs_.Fly(dice_.PickWeighted(kArrivals).Codes, end) + "\n";
        }
    }
    return text;
}

std::string ProcedureWriter::Approaches(int transitions, int finals) {
    std::string transitionText;
    std::string finalText;
    for (int left = finals; left > 0; --left) {
        const RunwayEnd& runway = airfield_.Runways[left % airfield_.Runways.size()];
        const ApproachKind& kind = dice_.PickWeighted(kApproachKinds);
        const std::string stem = kind.Letter + runway.Name;
        const std::string name = names_.insert(stem).second ? stem : Unique(stem, "a");
        const int share = transitions / left;
        transitions -= share;
        for (int ordinal = 0; ordinal < share; ++ordinal) {
            transitionText += ApproachTransition(name, runway, ordinal);
        }
        finalText += Final(name, runway, kind);
    }
    return transitionText + finalText;
}

Outline ProcedureWriter::NextOutline(int& partsLeft, int simplePercent) {
    const auto take = [&](int wanted) {
        const int granted = std::min(wanted, partsLeft);
        partsLeft -= granted;
        return granted;
    };
    const bool simple = dice_.Percent(simplePercent);
    const double bearing = 60 * dice_.Below(6);
    Outline outline{.Outer = EnrouteFix(bearing, 60)};
    outline.Name = Unique(outline.Outer.Identifier.substr(0, 4), "na");
    outline.Inner =
        simple ? outline.Outer
               : legs_.FixWithin(kSharingNm, airfield_.Move(airfield_.Position, bearing, 28));

    const int firstRunway = dice_.Below(airfield_.Runways.size());
    for (int i = take(simple ? 1 : 2); i > 0; --i) {
        outline.Runways.push_back(&airfield_.Runways[(firstRunway + i) % airfield_.Runways.size()]);
    }
    if (simple) return outline;
    outline.HasCommonRoute = take(1) == 1;
    for (int i = take(dice_.Between(1, 3)); i > 0; --i) {
        outline.Transitions.push_back(EnrouteFix(bearing + 20 * (i - 2), 110));
    }
    return outline;
}

std::string ProcedureWriter::Link(const Fix& from, const Fix& to, int altitude, int climb) {
    legs_.StartAt(from, 0, altitude, climb);
    return legs_.Fly(dice_.PickWeighted(kLinks).Codes, to) + "\n";
}

std::string ProcedureWriter::ApproachTransition(const std::string& name, const RunwayEnd& runway,
                                                int ordinal) {
    const std::string_view codes = dice_.PickWeighted(kApproachTransitions).Codes;
    const Fix end = OnFinal(runway, "CI", dice_.Uniform(8, 14));
    // From the airport's navaid, a procedure turn or a base turn flies out and comes back.
    const bool outbound = codes.starts_with("PI") || codes.starts_with("FD") ||
                          codes.ends_with("FD CF") || codes.ends_with("FC CF");
    const bool arc = codes == "IF AF" || codes == "IF AF CF";
    const Fix start = outbound        ? airfield_.Navaid
                      : codes == "HF" ? end
                      : arc ? ArcStart(end, ordinal, codes == "IF AF" ? 0 : dice_.Uniform(2, 8))
                            : InitialApproachFix(runway, ordinal);
    const double course =
        codes == "HF" ? runway.Heading : airfield_.Course(start.Position, end.Position);
    legs_.StartAt(start, course, Above(4500), -500);
    legs_.JoinOn(runway.Heading);
    return Line("APPTR", name, runway.Name, start.Identifier) + legs_.Fly(codes, end) + "\n";
}

std::string ProcedureWriter::Final(const std::string& name, const RunwayEnd& runway,
                                   const ApproachKind& kind) {
    std::vector<Fix> fixes{OnFinal(runway, "FF", 6)};
    if (dice_.Percent(51)) fixes.push_back(OnFinal(runway, "SD", 3));
    fixes.push_back({"RW" + runway.Name, runway.Threshold});
    const int count = static_cast<int>(fixes.size());

    std::string text = Line("FINAL", name, runway.Name, kind.Letter, 1 + count);
    // 42 % of real final approaches begin with an IF that says where it lies from a navaid, and
    // 12 % more name the navaid alone.
    const int roll = dice_.Below(100);
    const Placing placing = roll < 42   ? Placing::FromNavaid
                            : roll < 54 ? Placing::NavaidOnly
                                        : Placing::Alone;
    legs_.StartAt(OnFinal(runway, "CI", dice_.Uniform(8, 14)), runway.Heading, Above(3100),
                  -3000 / count, placing);
    text += legs_.Fly("IF", {});
    for (const Fix& fix : fixes) {
        text += legs_.Fly(kind.Leg, fix);
    }
    const Fix hold =
        legs_.FixWithin(kSharingNm, airfield_.Move(runway.Threshold, runway.Heading + 30, 16));
    legs_.StartAt(fixes.back(), runway.Heading, Above(100), 1000);
    return text + legs_.Fly(dice_.PickWeighted(kMissedApproaches).Codes, hold) + "\n";
}

std::string ProcedureWriter::Unique(const std::string& stem, const char* suffixPattern) {
    for (;;) {
        std::string name = stem + dice_.Spell(suffixPattern);
        if (names_.insert(name).second) return name;
    }
}

// The distance counts only the first time: each of a runway's fixes lies in one place.
Fix ProcedureWriter::OnFinal(const RunwayEnd& runway, const char* prefix, double distance) {
    const auto [entry, isNew] = finalFixes_.try_emplace(prefix + runway.Name);
    if (isNew) {
        const PointLatLon position =
            airfield_.Move(runway.Threshold, runway.Heading + 180 + FinalDrift(runway), distance);
        const bool named = dice_.Percent(70);
        entry->second = atlas_.AddWaypoint(named ? dice_.Spell("aannn") : entry->first, position);
    }
    return entry->second;
}

// The fixes of a final approach lie on one line from the threshold, but its course is rounded to
// whole degrees and its variation is not the one that the fixes were placed by. So each fix is
// a little off the line that the next course draws through the next fix: at 4 NM, a quarter of
// them within 0.005 NM, half within 0.02 NM, three in five within 0.05 NM and four in five within
// 0.1 NM. Up to 3 degrees, the same for all fixes of the runway.
double ProcedureWriter::FinalDrift(const RunwayEnd& runway) {
    const auto [entry, isNew] = finalDrifts_.try_emplace(runway.Name);
    if (isNew) entry->second = 3 * std::pow(dice_.Uniform(-1, 1), 3);
    return entry->second;
}

// Left of the final course, right of it, then further round on either side.
Fix ProcedureWriter::InitialApproachFix(const RunwayEnd& runway, int ordinal) {
    const int offset = (ordinal % 2 == 0 ? 1 : -1) * (45 + ordinal / 2 * 35);
    return legs_.FixWithin(kSharingNm,
                           airfield_.Move(runway.Threshold, runway.Heading + 180 + offset, 18));
}

// On the arc about the airport's navaid that passes `beyond` NM outside `end`, which lies on the
// final approach course, and 45 to 90 degrees round it: to the one side or the other in turn.
Fix ProcedureWriter::ArcStart(const Fix& end, int ordinal, double beyond) {
    const Fix& navaid = airfield_.Navaid;
    const double radius = DistanceNm(navaid.Position, end.Position) + beyond;
    const double round = (ordinal % 2 == 0 ? 1 : -1) * dice_.Uniform(45, 90);
    const double radial = airfield_.Course(navaid.Position, end.Position) + round;
    return legs_.FixWithin(kOnTheArcNm, airfield_.Move(navaid.Position, radial, radius));
}

Fix ProcedureWriter::EnrouteFix(double bearing, double distance) {
    return atlas_.EnrouteFixNear(airfield_.Move(airfield_.Position, bearing, distance));
}

}  // namespace

std::string ProcedureFile(const Airfield& airfield, ProcedureCounts counts, Atlas& atlas,
                          Dice& dice) {
    ProcedureWriter writer(airfield, atlas, dice);
    std::string text = writer.Sids(counts.Sids);
    text += writer.Stars(counts.Stars);
    return text + writer.Approaches(counts.ApproachTransitions, counts.Finals);
}
