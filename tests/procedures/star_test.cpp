/*
 * Makes choices of STAR, approach and settings through named variables and checks what then stands
 * in the flight plan, in the lists and in the applied choice, which reads name/transition/runway.
 * The expected rows of a STAR are its transition, common route and runway part joined, the last of
 * these depending on the runway of the approach. In manual mode a choice is merely browsed until
 * an ApplyChanges variable puts it in the plan, and a ClearTemporal variable drops it. Each step
 * starts from the state that the one before it left, so the order of the calls within a test is
 * part of the case.
 */
#include "tests/procedures/selection_test.h"

namespace {

class StarTest : public SelectionTest {
protected:
    StarTest() { Arrive("XBRN"); }

    // The name goes first, since VIMRA is a transition of ORSUN2. No runway is chosen here, so a
    // runway part can come only from an approach: SOVIN for I06, BAXIL for I24.
    void ChooseOrsun() {
        Set("StarSelectedCurrentName", "ORSUN2");
        ChooseTransition("Star", "VIMRA");
    }
};

TEST_F(StarTest, AnotherStarKeepsNoPartOfTheLast) {
    ChooseApproach("I06");
    ChooseOrsun();
    EXPECT_EQ(Listed("StarTransition"), "ULVEN VIMRA");
    // VIMRA is the transition, ORSUN LUMEK the common route and SOVIN the part for runway 06.
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK SOVIN");

    Set("StarSelectedCurrentName", "HLM1");
    // HLM1 has no part for runway 06, so its common route stands alone. VIMRA must be gone from
    // both the rows and the applied choice, as it belonged to ORSUN2.
    EXPECT_EQ(Rows(Section::Star), "HLM HAVEN");
    EXPECT_EQ(Applied("Star"), "HLM1//");

    Set("StarSelectedCurrentName", "");
    EXPECT_EQ(Rows(Section::Star), "");
}

TEST_F(StarTest, AStarWithoutACommonRouteHasNoLegsUntilItsRunwayIsKnown) {
    LoadWithProcedures(
        "STAR,WEST1,ALL,2\n"
        "IF,WEST,44.8,-20.9, ,0,0,0,0,0,0,0,0,0,0\n"
        "STAR,EAST1,30,2\n"
        "IF,EAST,44.8,-20.1, ,0,0,0,0,0,0,0,0,0,0\n"
        "FINAL,R30,30,R,1\n"
        "IF,RW30,44.84,-20.4, ,0,0,0,0,0,0,0,0,0,0\n");
    Arrive("XALM");
    // With no approach the runway is unknown, and EAST1 has a part for runway 30 alone, so there
    // is nothing to put in the plan and no rebuild.
    EXPECT_FALSE(Rebuilds("StarSelectedCurrentName", "EAST1"));
    // WEST1 puts a leg in the plan first. The empty rows below then show that EAST1 took it out,
    // not merely that none was ever there.
    Set("StarSelectedCurrentName", "WEST1");
    Set("StarSelectedCurrentName", "EAST1");
    EXPECT_EQ(Rows(Section::Star), "");
    ChooseApproach("R30");
    EXPECT_EQ(Rows(Section::Star), "EAST");

    // Previewed only, it stays out of the plan.
    Arrive("XALM");
    Set("StarSelectedCurrentName", "WEST1");
    // Only the STAR becomes manual; the approach stays automatic. WEST1 is in the plan by now, so
    // R30 may supply the runway that EAST1 lacked and still must not bring it in.
    Set("StarManualMode", 1);
    Set("StarSelectedCurrentName", "WEST1");
    Set("StarSelectedCurrentName", "EAST1");
    EXPECT_EQ(Listed("StarPreview"), "");
    ChooseApproach("R30");
    EXPECT_EQ(Rows(Section::Star), "WEST");
}

// At XALM the STAR ORSUN2 has runway parts only. Its namesake at XBRN has a common route.
class RunwayPartsStarTest : public SelectionTest {
protected:
    // Leaves ORSUN2 applied while R30 is merely previewed. That preview is the one source of
    // runway 30, so the leg EAST in the tests below shows that the runway was taken over when the
    // STAR was applied.
    RunwayPartsStarTest() {
        LoadWithProcedures(
            "STAR,ORSUN2,30,2\nIF,EAST,44.8,-20.1, ,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,ORSUN2,12,2\nIF,WEST,44.8,-20.9, ,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,OTHER,ALL,2\nIF,NORTH,45.1,-20.4, ,0,0,0,0,0,0,0,0,0,0\n"
            "FINAL,R30,30,R,1\nIF,RW30,44.84,-20.4, ,0,0,0,0,0,0,0,0,0,0\n"
            "FINAL,R12,12,R,1\nIF,RW12,44.85,-20.44, ,0,0,0,0,0,0,0,0,0,0\n"
            "FINAL,R18,18,R,1\nIF,RW18,44.86,-20.42, ,0,0,0,0,0,0,0,0,0,0\n");
        SetManual();
        Arrive("XALM");
        Set("ApproachNamesByAirportEnterChar", "x");
        Preview("R30");
        Set("StarSelectedCurrentName", "ORSUN2");
        Set("StarApplyChanges", 1);
    }

    // Selects without applying. The caller goes on with ApproachApplyChanges to put the approach
    // in the plan, or with ApproachClearTemporal to drop it.
    void Preview(const std::string& approach) {
        Choose("ApproachNamesByAirport", approach,
               "ApproachSelectedNameFromApproachNamesByAirport");
    }

    // A new departure leaves the arrival as it is but has the plan built again, which would bring
    // out a runway or STAR wrongly kept from browsing.
    std::string StarAfterARebuild() {
        Depart("XALD");
        return Rows(Section::Star);
    }
};

TEST_F(RunwayPartsStarTest, FollowsAnApproachOnlyWhenThatIsApplied) {
    // ORSUN2 has no part for runway 18 and a different one for runway 12. A preview that leaked
    // into the plan would thus empty the rows in one case and give WEST in the other.
    for (const char* approach : {"R18", "R12"}) {
        Preview(approach);
        Set("ApproachClearTemporal", 1);
        EXPECT_EQ(StarAfterARebuild(), "EAST") << approach;
    }
    Preview("R12");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(Section::Star), "WEST");
}

TEST_F(RunwayPartsStarTest, OutlastsBrowsing) {
    Set("StarUseRunwayMode", 1);
    // Browses the applied STAR itself, then another whose leg is NORTH. Neither is applied, so the
    // plan must keep EAST when the approach is applied.
    for (const char* star : {"ORSUN2", "OTHER"}) {
        Set("StarSelectedCurrentName", star);
        Preview("R30");
        Set("ApproachApplyChanges", 1);
        EXPECT_EQ(Rows(Section::Star), "EAST") << star;
    }
}

TEST_F(RunwayPartsStarTest, TakesNoLegsFromItsNamesakeAtATemporalAirport) {
    SetAirport("StarSetAirportTo", "XBRN");
    SetAirport("ApproachSetAirportTo", "XBRN");
    // The name is the same as that of the plan's STAR, but the airport is not. Legs looked up by
    // name at the browsed airport would be ORSUN LUMEK, with BAXIL for I24.
    Set("StarSelectedCurrentName", "ORSUN2");
    ChooseApproach("I24");
    Set("StarClearTemporal", 1);
    Set("ApproachClearTemporal", 1);
    EXPECT_EQ(StarAfterARebuild(), "EAST");
}

// At XALM the STAR PELAN1 names no runway: two enroute transitions and a common route, which lead
// to either runway. TORVO2 has a transition, a common route and a part for runway 30.
class EveryRunwayStarTest : public SelectionTest {
protected:
    EveryRunwayStarTest() {
        // A part begins with the fix at which the part before it ends, and the plan shows that fix
        // once: KIRBA PELAN and PELAN DUVAR become KIRBA PELAN DUVAR. The same holds for TORVO and
        // SAREN in TORVO2.
        LoadWithProcedures(
            "STAR,PELAN1,KIRBA,1\n"
            "IF,KIRBA,45.3,-21.0, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,PELAN,45.1,-20.7,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,PELAN1,MOSEL,1\n"
            "IF,MOSEL,45.3,-20.1, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,PELAN,45.1,-20.7,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,PELAN1,ALL,2\n"
            "IF,PELAN,45.1,-20.7, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,DUVAR,45.0,-20.6,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,TORVO2,NEBIS,1\n"
            "IF,NEBIS,44.5,-21.0, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,TORVO,44.6,-20.7,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,TORVO2,ALL,2\n"
            "IF,TORVO,44.6,-20.7, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,SAREN,44.7,-20.5,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "STAR,TORVO2,30,3\n"
            "IF,SAREN,44.7,-20.5, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,LIMOS,44.75,-20.3,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "FINAL,R12,12,R,2\n"
            "IF,FF12,44.9,-20.6, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,RW12,44.85,-20.44,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "FINAL,R30,30,R,2\n"
            "IF,FF30,44.8,-20.3, ,0,0,0,0,0,0,0,0,0,0\n"
            "TF,RW30,44.84,-20.4,0, ,0,0,0,0,0,0,0,0,0,0,0,0\n");
    }

    // Starts the arrival anew. In manual mode every choice is applied, so that it narrows the other
    // family's list and reaches the plan as it does in automatic mode.
    void Begin(bool manual) {
        for (const char* mode : {"SidManualMode", "StarManualMode", "ApproachManualMode"}) {
            Set(mode, manual);
        }
        // ChooseStar and ApplyApproach read this to decide whether to apply, so it must agree with
        // the modes set above. A test that sets the modes by itself would leave it stale.
        manual_ = manual;
        Arrive("XALM");
    }

    // Applies after the transition is chosen, so that name and transition enter the plan together.
    // This form keeps the STAR that is already selected; the one below selects it first.
    void ChooseStar(const std::string& transition) {
        ChooseTransition("Star", transition);
        if (manual_) Set("StarApplyChanges", 1);
    }
    void ChooseStar(const std::string& name, const std::string& transition) {
        Set("StarSelectedCurrentName", name);
        ChooseStar(transition);
    }
    void ApplyApproach(const std::string& name) {
        ChooseApproach(name);
        if (manual_) Set("ApproachApplyChanges", 1);
    }

    // The arrival as the plan has it: the STAR's rows, then those of the final approach.
    std::string Arrival() {
        // The applied choice stands in front, as in "PELAN1/KIRBA/ KIRBA PELAN DUVAR | FF12 RW12".
        // Its last field is empty there because no runway was chosen for the STAR.
        return Applied("Star") + " " + Rows(Section::Star) + " | " + Rows(Section::FinalApproach);
    }

private:
    bool manual_ = false;
};

TEST_F(EveryRunwayStarTest, ItNarrowsNoApproachesAndAnApproachKeepsIt) {
    for (const bool manual : {false, true}) {
        // The element type is std::string, not const char*, so that the comparisons below compare
        // the text and not the addresses of two literals.
        for (const std::string setting : {"", "ProcedureDisableAutoFilter", "StarUseRunwayMode"}) {
            SCOPED_TRACE(testing::Message() << "manual " << manual << " " << setting);
            // Both switches are set in each pass, which also turns off the one that the pass
            // before had on.
            Set("ProcedureDisableAutoFilter", setting == "ProcedureDisableAutoFilter");
            Set("StarUseRunwayMode", setting == "StarUseRunwayMode");
            Begin(manual);
            ChooseStar("PELAN1", "KIRBA");
            EXPECT_EQ(Refilled("ApproachNamesByAirport"), "R12 R30");
            ApplyApproach("R12");
            EXPECT_EQ(Text("StarSelectedCurrentName"), "PELAN1");
            EXPECT_EQ(Number("FlightPlanIsStarSet"), 1);
            EXPECT_EQ(Arrival(), "PELAN1/KIRBA/ KIRBA PELAN DUVAR | FF12 RW12");
            // In manual mode the browsed STAR is held apart from the plan's, and the approach must
            // spare that too.
            if (manual) {
                EXPECT_EQ(Temporal("Star"), "PELAN1/KIRBA/");
            }
        }
    }
}

TEST_F(EveryRunwayStarTest, ItIsListedAfterAnyApproach) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(testing::Message() << "manual " << manual);
        Begin(manual);
        ApplyApproach("R30");
        EXPECT_EQ(Refilled("StarNamesByAirport"), "PELAN1 TORVO2");
        // Picks PELAN1 out of the list just refilled, so the test also shows that the listed entry
        // can be selected. The transition follows and, in manual mode, the applying.
        Choose("StarNamesByAirport", "PELAN1", "StarSelectedNameFromStarNamesByAirport");
        ChooseStar("MOSEL");
        EXPECT_EQ(Arrival(), "PELAN1/MOSEL/ MOSEL PELAN DUVAR | FF30 RW30");
    }
}

// No STAR has a part for runway 12, so all are listed after its approach, as before.
TEST_F(EveryRunwayStarTest, OneThatNamesARunwayNarrowsAsBefore) {
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(testing::Message() << "manual " << manual);
        Begin(manual);
        ChooseStar("TORVO2", "NEBIS");
        EXPECT_EQ(Refilled("ApproachNamesByAirport"), "R30");
        // TORVO2 has to go from the plan and from browsing first. While it is chosen, the list
        // holds R30 alone and R12 could not be picked from it.
        Set("StarClearStar", 1);
        Set("StarClearTemporal", 1);
        ApplyApproach("R12");
        EXPECT_EQ(Refilled("StarNamesByAirport"), "PELAN1 TORVO2");

        // Nor does an approach to runway 12 keep it, once it can be chosen.
        Set("ProcedureDisableAutoFilter", 1);
        ChooseStar("TORVO2", "NEBIS");
        ChooseApproach("R12");
        // Here R12 is chosen but not applied. In manual mode the applied TORVO2 is therefore not
        // at stake, and it is the browsed name that must be emptied.
        EXPECT_EQ(Text(manual ? "StarSelectedCurrentTemporalName" : "StarSelectedCurrentName"), "");
        // Both passes run on the same gauge, so the filter has to be on again before the second
        // one expects a narrowed list.
        Set("ProcedureDisableAutoFilter", 0);
    }
}

TEST_F(StarTest, ItTakesNoRunwayTransitionFromItsNamesakeAtAnotherAirport) {
    LoadWithProcedures(
        "STAR,ORSUN2,30,6\n"
        "IF,EAST,44.8,-20.1, ,0,0,0,0,0,0,0,0,0,0\n"
        "FINAL,R30,30,R,0\n");
    Arrive("XBRN");
    Set("StarSelectedCurrentName", "ORSUN2");
    // Manual mode leaves the approach at XALM a browsed one, while the STAR remains that of XBRN.
    // Were the runway part looked up at the airport of the approach, EAST would follow LUMEK.
    Set("ApproachManualMode", 1);
    SetAirport("ApproachSetAirportTo", "XALM");
    ChooseApproach("R30");
    Depart("XALD");
    EXPECT_EQ(Rows(Section::Star), "ORSUN LUMEK");
}

TEST_F(StarTest, TheApproachNarrowsTheNamesAndListingThemTakesTheLegs) {
    ChooseApproach("I06");
    ChooseOrsun();
    // HLM1 serves runway 24 alone, so I06 leaves ORSUN2 as the one name. Refilling the list also
    // takes the legs and the transition away, though the name stays applied.
    EXPECT_EQ(Refilled("StarNamesByAirport"), "ORSUN2");
    EXPECT_EQ(Rows(Section::Star), "");
    EXPECT_EQ(Applied("Star"), "ORSUN2//");

    Set("ProcedureDisableAutoFilter", 1);
    EXPECT_EQ(Refilled("StarNamesByAirport"), "ORSUN2 HLM1");
}

TEST_F(StarTest, TheRunwayTransitionFollowsTheApproach) {
    Set("StarSelectedCurrentName", "ORSUN2");
    // ORSUN2 has parts for runways 06 and 24, which leaves D33 out of the list.
    EXPECT_EQ(Refilled("ApproachNamesByAirport"), "I06 I24");
    ChooseApproach("I24");
    EXPECT_EQ(Rows(Section::Star), "ORSUN LUMEK BAXIL");
    ChooseTransition("Star", "ULVEN");
    ChooseApproach("I06");
    EXPECT_EQ(Rows(Section::Star), "ULVEN ORSUN LUMEK SOVIN");

    // With the filter off the approach no longer decides the runway part: I24 is chosen, yet SOVIN
    // of runway 06 stays where BAXIL would otherwise come.
    Set("ProcedureDisableAutoFilter", 1);
    ChooseApproach("I24");
    EXPECT_EQ(Rows(Section::Star), "ULVEN ORSUN LUMEK SOVIN");
}

TEST_F(StarTest, AnUnservedRunwayTakesTheRunwayTransitionOrWithATransitionTheWholeStar) {
    // Selects by position in the list as it was filled before any STAR was chosen: 1 is I06 and 2
    // is I24. A refill after HLM1 would narrow the list and so hide I06, the very case wanted
    // here.
    const auto chooseApproach = [&](int index) {
        Set("ApproachSelectedNameFromApproachNamesByAirport", index);
    };
    ASSERT_EQ(Refilled("ApproachNamesByAirport"), "D33 I06 I24");
    chooseApproach(2);
    Set("StarSelectedCurrentName", "HLM1");
    EXPECT_THAT(Rows(Section::Star), testing::StartsWith("HLM HAVEN CORVO"));
    chooseApproach(1);
    EXPECT_EQ(Rows(Section::Star), "HLM HAVEN");

    // With a transition chosen, the unserved runway 06 costs HLM1 its whole selection and not just
    // its runway part. ORSUN2 is then the one name left that serves the runway.
    ChooseTransition("Star", "NESKA");
    chooseApproach(1);
    EXPECT_EQ(Rows(Section::Star), "");
    EXPECT_EQ(Applied("Star"), "//");
    EXPECT_EQ(Listed("StarNamesByAirport"), "ORSUN2");
}

TEST_F(StarTest, InManualModeItFollowsOnlyAnApproachThatIsApplied) {
    SetManual();
    ChooseOrsun();
    Set("StarApplyChanges", 1);
    ChooseApproach("I24");
    Set("ApproachApplyChanges", 1);
    const std::string applied = "VIMRA ORSUN LUMEK BAXIL";
    ASSERT_EQ(Rows(Section::Star), applied);

    // Browsing I06 and dropping it must leave BAXIL in place, even after a new departure has the
    // plan rebuilt. The second round browses another transition as well.
    ChooseApproach("I06");
    Set("ApproachClearTemporal", 1);
    Depart("XALD");
    EXPECT_EQ(Rows(Section::Star), applied);
    ChooseTransition("Star", "ULVEN");
    ChooseApproach("I06");
    Set("StarClearTemporal", 1);
    Set("ApproachClearTemporal", 1);
    Depart("XCAR");
    EXPECT_EQ(Rows(Section::Star), applied);

    // The STAR is browsed again but not applied. Applying the approach is enough to change the
    // runway part of the STAR already in the plan from BAXIL to SOVIN.
    ChooseOrsun();
    ChooseApproach("I06");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK SOVIN");
}

TEST_F(StarTest, InManualModeThePlansStarFollowsAnAppliedApproachWhateverWasBrowsedSince) {
    SetManual();
    ChooseOrsun();
    Set("StarApplyChanges", 1);
    ChooseApproach("I24");
    Set("ApproachApplyChanges", 1);
    ASSERT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK BAXIL");

    // ULVEN and SOVIN are browsed, but just the approach is applied. The plan's STAR keeps its own
    // transition VIMRA and takes the new runway from the approach.
    ChooseTransition("Star", "ULVEN");
    ChooseApproach("I06");
    ChooseTransition("Approach", "SOVIN");
    Set("ApproachApplyChanges", 1);
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK SOVIN");
    // The runway field stays empty although the rows hold a runway part, because that part came
    // from the approach and not from a choice of runway.
    EXPECT_EQ(Applied("Star"), "ORSUN2/VIMRA/");

    // And so in automatic approach mode.
    Set("ApproachManualMode", 0);
    ChooseApproach("I24");
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK BAXIL");
}

TEST_F(StarTest, InManualModeABrowsedStarThatCannotServeTheRunwayLeavesThePlansStar) {
    SetManual();
    Set("ApproachManualMode", 0);
    // Without the filter I06 can be chosen beside HLM1, which does not serve it. It also explains
    // why ORSUN2 has no BAXIL below in spite of I24.
    Set("ProcedureDisableAutoFilter", 1);
    ChooseOrsun();
    Set("StarApplyChanges", 1);
    ChooseApproach("I24");
    ASSERT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK");

    // HLM1 has a part for runway 24 only.
    Set("StarSelectedCurrentName", "HLM1");
    ChooseTransition("Star", "NESKA");
    ChooseApproach("I06");
    // The unserved runway drops the browsed HLM1, transition and all, which empties the preview.
    // ORSUN2 in the plan is another selection and must not go with it.
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK");
    EXPECT_EQ(Applied("Star"), "ORSUN2/VIMRA/");
    EXPECT_EQ(Listed("StarPreview"), "");
}

TEST_F(StarTest, InManualModeNoStarEntersThePlanUnlessItIsApplied) {
    SetManual();
    ChooseOrsun();
    ChooseApproach("I06");
    Set("StarClearTemporal", 1);
    Set("ApproachClearTemporal", 1);
    Depart("XALD");
    EXPECT_EQ(Rows(Section::Star), "");
    EXPECT_EQ(Applied("Star"), "//");

    ChooseOrsun();
    // An automatic approach enters the plan at once. It must not carry the browsed STAR in with
    // it.
    Set("ApproachManualMode", 0);
    ChooseApproach("I06");
    EXPECT_EQ(Rows(Section::Star), "");
}

TEST_F(StarTest, InRunwayModeThePilotChoosesTheRunwayAndItNarrowsTheApproaches) {
    Set("StarUseRunwayMode", 1);
    ChooseOrsun();
    EXPECT_EQ(Listed("StarRunway"), "06 24");
    // The choice fills the third field of the applied STAR, here 24, and cuts the approaches from
    // I06 and I24 down to I24. Choosing another STAR empties the field again.
    ChooseStarRunway("24");
    EXPECT_EQ(Refilled("ApproachNamesByAirport"), "I24");
    ChooseApproach("I24");
    EXPECT_EQ(Rows(Section::Star), "VIMRA ORSUN LUMEK BAXIL");
    EXPECT_EQ(Applied("Star"), "ORSUN2/VIMRA/24");

    Set("StarSelectedCurrentName", "HLM1");
    EXPECT_EQ(Applied("Star"), "HLM1//");

    Set("StarUseRunwayMode", 0);
    EXPECT_FALSE(Rebuilds("FlightPlanSetStarFromStarRunwayIndex"));

    ChooseOrsun();
    Set("StarUseRunwayMode", 1);
    // The rows are compared with themselves, as the point is that a choice made from a list of
    // another STAR changes nothing.
    const std::string rows = Rows(Section::Star);
    ChooseStarRunway("24");  // the list is still that of HLM1
    EXPECT_EQ(Rows(Section::Star), rows);
}

TEST_F(StarTest, ApplyingItAtAnotherAirportMovesTheDestinationAndDropsTheApproach) {
    SetManual();
    ChooseApproach("I24");
    Set("ApproachApplyChanges", 1);
    SetAirport("StarSetAirportTo", "XCAR");
    // Moving the STAR to another airport drops the browsed approach at once, while the applied one
    // keeps its rows until the STAR is applied.
    EXPECT_EQ(Temporal("Approach"), "//");
    Set("StarSelectedCurrentName", "FENIX1");
    EXPECT_EQ(Rows(Section::FinalApproach), "CI24 FF24 RW24");

    EXPECT_TRUE(Rebuilds("StarApplyChanges"));
    // The first call used up the pending change, so a second has nothing to apply and must not
    // rebuild the plan.
    EXPECT_FALSE(Rebuilds("StarApplyChanges"));
    EXPECT_EQ(Rows(), "FENIX CRAIG CAR XCAR");
    EXPECT_EQ(Applied("Star"), "FENIX1//");
    EXPECT_EQ(Applied("Approach"), "//");
}

}  // namespace
