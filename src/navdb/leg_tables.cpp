/*
 * Describes, for each leg code, its letters in the procedure file, its enum name, its database
 * table and the columns of that table. The importer, the leg queries and the enum tables all work
 * from this one description. Columns carry a pointer to the LegDetails field they fill, so generic
 * loops can read any kind of leg. The tables are built once, on first use, and their position in
 * the list follows from the leg code.
 */
#include "navdb/leg_tables.h"

#include "platform/numbers.h"

namespace {

// LEG_COLUMN(Course) defines kCourse with the text "Course" and a pointer to LegDetails::Course.
// Renaming a field therefore changes the column's text as well, and changing a field's type
// changes which ReadField overload parses it from the file.
#define LEG_COLUMN(name) constexpr LegColumn k##name = {#name, &LegDetails::name}
// The order of these constants has no effect; the order of columns is set in DescribeLegTables.
LEG_COLUMN(ArcCenter);
LEG_COLUMN(Course);
LEG_COLUMN(Distance);
LEG_COLUMN(DmeDistance);
// In FD and VD legs this stands where most others have NavaidIdentifier.
LEG_COLUMN(DmeIdentifier);
LEG_COLUMN(FirstTurn);
// Used by PI legs alone, in the place of NavaidIdentifier.
LEG_COLUMN(FixIdentifier);
LEG_COLUMN(Heading);
LEG_COLUMN(InboundCourse);
LEG_COLUMN(InterceptCourse);
LEG_COLUMN(LegDistance);
// Gives the unit of LegDistance, by HoldDistanceTypeEnum: 4 with type 0 is 4 nautical miles, and
// 60 with type 1 is 60 seconds.
LEG_COLUMN(LegDistanceType);
LEG_COLUMN(MagneticCourse);
LEG_COLUMN(NavaidIdentifier);
LEG_COLUMN(OutboundDistanceFromFix);
LEG_COLUMN(OutboundRadialFromFix);
LEG_COLUMN(Radial);
LEG_COLUMN(Radius);
// An RF leg has its fix here and leaves WaypointCodeId unset, so code that wants the fix of any
// leg has to look at both.
LEG_COLUMN(StarFix);
LEG_COLUMN(StarRadial);
LEG_COLUMN(SweepAngle);
LEG_COLUMN(TrackDistance);
LEG_COLUMN(TurnDirection);
LEG_COLUMN(TurnLimitToFix);
LEG_COLUMN(WaypointBearing);
LEG_COLUMN(WaypointCodeId);
LEG_COLUMN(WaypointDistance);
LEG_COLUMN(WaypointLatitude);
LEG_COLUMN(WaypointLongitude);
#undef LEG_COLUMN

// The entries have to follow LegCode without a gap, because FindLegTable uses the code less 1 as
// the index. IF is 12 and stands at index 11. A new code needs its entry at the matching place.
// Within an entry, the columns are in the order of both the file and the database table. Values
// are matched by position alone, so exchanging two columns would put them into each other's
// fields.
std::vector<LegTable> DescribeLegTables() {
    // Shared by HF, HA and HM. The unit has to stay last: the importer reads the first nine
    // columns, then the eight values for constraints, special fix and overfly, and only then the
    // tenth column from the end of the line.
    const std::vector<LegColumn> hold = {
        kWaypointCodeId,  kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
        kWaypointBearing, kWaypointDistance, kInboundCourse,     kLegDistance,   kLegDistanceType};
    return {
        {LegCode::AF,
         "AF",
         "CONSTANT_DME_ARC_TO_A_FIX",
         "WTArcToAFix",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kSweepAngle, kDmeDistance, kStarRadial}},
        {LegCode::CA,
         "CA",
         "COURSE_TO_AN_ALTITUDE",
         "WTCourseToAnAltitude",
         {kTurnDirection, kMagneticCourse}},
        {LegCode::CD,
         "CD",
         "COURSE_TO_A_DME_DISTANCE",
         "WTCourseToADmeDistance",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse, kDmeDistance}},
        {LegCode::CI,
         "CI",
         "COURSE_TO_NEXT_LEG",
         "WTCourseToInterceptNextLeg",
         {kTurnDirection, kNavaidIdentifier, kInterceptCourse, kMagneticCourse}},
        {LegCode::CF,
         "CF",
         "COURSE_TO_A_FIX",
         "WTCourseToAFix",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse, kDistance}},
        {LegCode::CR,
         "CR",
         "COURSE_TO_A_RADIAL_TERMINATION",
         "WTCourseToARadial",
         {kTurnDirection, kNavaidIdentifier, kRadial, kCourse}},
        {LegCode::DF,
         "DF",
         "COMPUTED_TRACK_DIRECT_TO_A_FIX",
         "WTDirectToAFix",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance}},
        {LegCode::FA,
         "FA",
         "COURSE_FROM_A_FIX_TO_AN_ALTITUDE",
         "WTCourseFromAFixToAnAltitude",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse}},
        {LegCode::FC,
         "FC",
         "COURSE_FROM_A_FIX_TO_A_DISTANCE",
         "WTCourseFromAFixToAnAlongTrackDistance",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse, kTrackDistance}},
        {LegCode::FD,
         "FD",
         "COURSE_FROM_A_FIX_TO_A_DME_DISTANCE",
         "WTCourseFromAFixToADmeDistance",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kDmeIdentifier,
          kWaypointBearing, kDmeDistance, kHeading, kDistance}},
        {LegCode::FM,
         "FM",
         "COURSE_FROM_A_FIX_TO_MANUAL_TERMINATION",
         "WTCourseFromAFixToAManualTermination",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse}},
        {LegCode::IF,
         "IF",
         "INITIAL_FIX",
         "WTInitialFix",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance}},
        {LegCode::PI,
         "PI",
         "PROCEDURE_TURN_FOLLOWED_BY_COURSE_TO_A_FIX",
         "WTProcedureTurn",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kFixIdentifier,
          kFirstTurn, kTurnLimitToFix, kOutboundRadialFromFix, kOutboundDistanceFromFix}},
        {LegCode::RF,
         "RF",
         "CONSTANT_RADIUS_TO_A_FIX",
         "WTRadiusToAFix",
         {kStarFix, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kArcCenter, kSweepAngle,
          kRadius}},
        {LegCode::TF,
         "TF",
         "TRACK_BETWEEN_TWO_FIXES",
         "WTTrackToAFix",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kNavaidIdentifier,
          kWaypointBearing, kWaypointDistance, kMagneticCourse, kDistance}},
        {LegCode::VA,
         "VA",
         "HEADING_TO_AN_ALTITUDE",
         "WTHeadingToAnAltitude",
         {kTurnDirection, kHeading}},
        {LegCode::VD,
         "VD",
         "HEADING_TO_A_DME_DISTANCE",
         "WTHeadingToADmeDistance",
         {kWaypointCodeId, kWaypointLatitude, kWaypointLongitude, kTurnDirection, kDmeIdentifier,
          kWaypointBearing, kDmeDistance, kHeading, kDistance}},
        {LegCode::VI,
         "VI",
         "HEADING_TO_NEXT_LEG",
         "WTHeadingToInterceptNextLeg",
         {kTurnDirection, kNavaidIdentifier, kInterceptCourse, kHeading}},
        {LegCode::VM,
         "VM",
         "HEADING_TO_MANUAL_TERMINATION",
         "WTHeadingToAManualTermination",
         {kWaypointLatitude, kWaypointLongitude, kTurnDirection, kHeading}},
        {LegCode::VR,
         "VR",
         "HEADING_TO_A_RADIAL",
         "WTHeadingToARadial",
         {kTurnDirection, kNavaidIdentifier, kRadial, kHeading}},
        {LegCode::HF, "HF", "HOLD_AT_A_FIX_AFTER_ONE_FULL_CIRCUIT", "WTHoldAtAFix", hold},
        {LegCode::HA, "HA", "HOLD_AT_A_FIX_AFTER_REACHING_AN_ALTITUDE", "WTHoldAtAFixToAnAltitude",
         hold},
        {LegCode::HM, "HM", "HOLD_MANUALLY", "WTHoldAtAFixToAManualTermination", hold},
    };
}

}  // namespace

// The list is not changed after it is built, so spans and pointers into it stay valid until the
// program ends. Initialization of a local static is also thread-safe.
std::span<const LegTable> LegTables() {
    static const std::vector<LegTable> tables = DescribeLegTables();
    return tables;
}

// A code read from a database can be any number, so callers have to expect null; SelectDetails
// then gives no details, and SelectLegs leaves the leg out.
const LegTable* FindLegTable(LegCode code) {
    const std::span<const LegTable> tables = LegTables();
    // Widened before the subtraction, so that even the smallest 32-bit code cannot overflow. A
    // code of 0 becomes index -1.
    return GetAtOrNull(tables, static_cast<int64_t>(code) - 1);
}

// Answers the letters used in procedure files, such as RF for LegCode::RF, and the empty text for
// a code without a table.
std::string LegLetters(LegCode code) {
    const LegTable* table = FindLegTable(code);
    return std::string(table ? table->Letters : "");
}
