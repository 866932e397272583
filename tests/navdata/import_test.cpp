/*
 * Writes small navdata files, has them loaded, and compares the rows of the resulting database as
 * text, with | between columns and one row to a line. Write() has to come before Load() or
 * Reload(), which build from the files as they then stand. The cycle is left to the fixture's own
 * file. Much of the input is irregular on purpose, and the expected rows tell how it is read.
 */
#include "tests/support/load_test.h"

namespace {

using namespace std::string_literals;

class ImportTest : public LoadTest {
protected:
    static void Write(const std::string& name, std::string_view content) {
        WriteFile(kNavData / name, content);
    }
    // The text goes right after FROM, so a caller can add a WHERE or a JOIN.
    static std::string Rows(const std::string& table) { return Query("SELECT * FROM " + table); }
};

TEST_F(ImportTest, MakesTheSchema) {
    Load();
    // R*Trees keep shadow tables such as VorPosition_node, which the GLOB leaves out; automatic
    // indexes have no SQL.
    EXPECT_EQ(Query("SELECT type, count(*) FROM sqlite_master WHERE sql NOT NULL AND name NOT GLOB "
                    "'*Position_*' GROUP BY type"),
              "index|17\ntable|56");
    EXPECT_EQ(Query("SELECT sql FROM sqlite_master WHERE name IN ('VorPosition', 'Procedure', "
                    "'WTCourseToARadial', 'Vor_Identifier_Index')"),
              "CREATE VIRTUAL TABLE VorPosition USING rtree(id,minX,maxX,minY,maxY)\n"
              "CREATE TABLE Procedure(id INTEGER PRIMARY KEY NOT NULL,AirportId INTEGER NOT NULL,"
              "ProcedureType INTEGER NOT NULL,ProcedureId INTEGER NOT NULL,"
              "FOREIGN KEY(AirportId) REFERENCES Airport(Id))\n"
              "CREATE TABLE WTCourseToARadial(WTId INTEGER PRIMARY KEY NOT NULL,"
              "TurnDirection INTEGER NOT NULL,NavaidIdentifier VARCHAR(5) NOT NULL,"
              "Radial REAL NOT NULL,Course INTEGER NOT NULL)\n"
              "CREATE INDEX Vor_Identifier_Index ON Vor(Identifier)");
    EXPECT_EQ(Rows("WaypointTypeEnum WHERE Id IN (1, 23)"),
              "1|AF|CONSTANT_DME_ARC_TO_A_FIX\n23|HM|HOLD_MANUALLY");
    EXPECT_EQ(Rows("ApproachTypeEnum WHERE Id = 'I'"), "I|ILS");
    // The first value packs the next three: 2401 * 10^8 + 1 * 10^4 + 2 = 240100010002.
    EXPECT_EQ(Rows("AiracCycleInformation"),
              "240100010002.0|2401|1|2|25-JAN-2024|22-FEB-2024|3.19.3|3019003");
}

TEST_F(ImportTest, ReadsPointsAndAirways) {
    // A runway before the first airport gets AirportId 0. Empty fields are skipped, so the last
    // line reads as A, XTWO, TWO, 10, 2, and the values missing at its end become 0.
    Write("airports.txt",
          "X,2401\r\n"
          "R,00\r\n"
          "\r\n"
          "A,XONE,ONE  field,45.5,-21.25,120,6000,7000,11800,0\r\n"
          "R,08L,82.0,11800,197,1,109.500,83,45.25,-21.5,118,03,50,1,2\r\n"
          "A,,XTWO,,TWO,1e1,+2");
    // The fourth field picks the table and is not stored: 0 goes to Ndb, 1 and 7 to Vor. A single
    // blank is not an empty field and is kept.
    Write("navaids.txt",
          "ONE,ONE VOR,113.1,1,1,195,45.5,-21.25,130,XA,0\n"
          "ON,ONE NDB,305.0,0,0,25,46,-22,10,XB,1\n"
          "TWO,TWO VOR,114,7,0,40,47,-23,0, ,0\n");
    // The byte 0x1a ends the text, so BEYOND is not read.
    Write("waypoints.txt", "\nALPHA,45.125,-21.75,XA\n\x1a\nBEYOND,1,2,XA\n");
    // Segments count on across airways, so the one of N2 gets id 3.
    Write("ats.txt",
          "A,N1,2\nS,A,1,2,B,3,4,0,45,10.5\nS,B,3,4,C,5,6,45,46,11\n\nA,N2,1\nS,C,5,6,A\n");
    Load();

    EXPECT_EQ(Rows("Airport"),
              "1|A|XONE|ONE  field|45.5|-21.25|120|6000|7000|11800\n2|A|XTWO|TWO|10.0|2.0|0|0|0|0");
    EXPECT_EQ(Rows("AirportPosition WHERE id = 1"), "1|45.5|45.5|-21.25|-21.25");
    EXPECT_EQ(Rows("Runway"),
              "1|0|00|0|0|0|0|0.0|0|0.0|0.0|0|0.0|0|0|0\n"
              "2|1|08L|82|11800|197|1|109.5|83|45.25|-21.5|118|3.0|50|1|2");
    EXPECT_EQ(Rows("Vor"),
              "1|V|ONE|ONE VOR|113.1|1|195|45.5|-21.25|130|XA|0\n"
              "2|V|TWO|TWO VOR|114.0|0|40|47.0|-23.0|0| |0");
    EXPECT_EQ(Rows("VorPosition WHERE id = 2"), "2|47.0|47.0|-23.0|-23.0");
    EXPECT_EQ(Rows("Ndb JOIN NdbPosition USING (id)"),
              "1|N|ON|ONE NDB|305.0|0|25|46.0|-22.0|10|XB|1|46.0|46.0|-22.0|-22.0");
    EXPECT_EQ(Rows("Waypoint JOIN WaypointPosition USING (id)"),
              "1|W|ALPHA|45.125|-21.75|XA|45.125|45.125|-21.75|-21.75");
    EXPECT_EQ(Rows("AtsRoute"), "1|N1\n2|N2");
    EXPECT_EQ(Rows("AtsRouteSegment"),
              "1|1|A|1.0|2.0|B|3.0|4.0|0|45|10.5\n2|1|B|3.0|4.0|C|5.0|6.0|45|46|11.0\n"
              "3|2|C|5.0|6.0|A|0.0|0.0|0|0|0.0");
}

TEST_F(ImportTest, CountsProceduresAndLegsOnAcrossAirports) {
    // XNIL has no procedure file but still takes Id 2, so XTWO's procedures carry AirportId 3. Its
    // file is found although the case of the name differs.
    Write("airports.txt", "A,XONE\nA,XNIL\nA,XTWO\n");
    Write("PROC/XONE.txt",
          "SID,ONE1A,08L,4\n"
          "CA,1,82.0,2,620,3,4,250,5,0,1\n"
          "ca,1,82\nXX,1\nSIDE,1\n\n"
          "FINAL,I08L,08L,I,3\n"
          "HF,ALPHA,45.5,-21.5,2,ONE,178,05.4,358,60,1,4000,0,1,210,0,3,0,1\n");
    Write("PROC/xtwo.TXT",
          "CA,0,10\n"
          "STAR,TWO1B,ALL,5\nAPPTR,I26,26,BRAVO\nSID,TWO1A,26,1\n"
          "CA,0,20");
    Load();

    // The last two columns are the type and the row in that type's own table: 5|3|0|2 is row 2 of
    // Sid. XX, SIDE and the lower-case ca add nothing.
    EXPECT_EQ(Rows("Procedure"), "1|1|0|1\n2|1|3|1\n3|3|1|1\n4|3|2|1\n5|3|0|2");
    EXPECT_EQ(Rows("Sid"), "1|ONE1A|08L|4\n2|TWO1A|26|1");
    EXPECT_EQ(Rows("Star"), "1|TWO1B|ALL|5");
    EXPECT_EQ(Rows("ApproachTransition"), "1|I26|26|BRAVO");
    EXPECT_EQ(Rows("FinalApproach"), "1|I08L|08L|I|3");
    // The fourth column is the kind of leg, the fifth its row in the table of that kind: the last
    // leg, kind 2 and row 3, is 3|0|20 below.
    EXPECT_EQ(Rows("WaypointType"),
              "1|0|1|2|1|2|620|3|4|250|5|0|1\n"
              "2|3|1|21|1|1|4000|0|1|210|0|3|0\n"
              "3|0|1|2|2|0|0|0|0|0|0|0|0\n"  // before any header: the last SID's
              "4|0|2|2|3|0|0|0|0|0|0|0|0");
    EXPECT_EQ(Rows("WTCourseToAnAltitude"), "1|1|82\n2|0|10\n3|0|20");
    EXPECT_EQ(Rows("WTHoldAtAFix"), "1|ALPHA|45.5|-21.5|2|ONE|178.0|5.4|358|60.0|1");
}

TEST_F(ImportTest, AnIdentifierCannotNameAnotherFile) {
    Write("airports.txt", "A,../UP\nA,SUB/IN\nA,SUB\\IN\nA,C:IN\nA,A..B\n");
    for (const char* name : {"../UP", "SUB/IN", "SUB\\IN", "C:IN", "A..B"}) {
        // The files are there to be found, so an empty Procedure table shows that these names were
        // not followed.
        Write("PROC/"s + name + ".txt", "SID,ONE1A,08L,4\n");
    }
    Load();
    EXPECT_EQ(Query("SELECT count(*) FROM Airport"), "5");
    EXPECT_EQ(Rows("Procedure"), "");
}

TEST_F(ImportTest, NoLineStopsTheBuild) {
    const std::string longName(3'000'000, 'L');
    // The suffix s keeps what follows the \0. XALD is listed so that its procedure file, which
    // gets the same junk, is read too.
    std::string junk = ",,,\nA\nR\nS\nHM\nFINAL\nA,XALD\nA,\xff\xfe,'\",nan,inf\nA,Z\0Z,1\n"s;
    for (int i = 0; i < 200; ++i) {  // more than a node of an R*Tree holds
        // 1e999 overflows a double, 1e300 and -1e39 the 32-bit floats of an R*Tree, and
        // 99999999999 a 32-bit integer.
        junk += "A,1e999,-1e999,1e300,1e-999,99999999999,-1e39,1e999\n";
    }
    junk += "A," + longName + "\nA,LAST";
    for (const char* name :
         {"airports.txt", "navaids.txt", "waypoints.txt", "ats.txt", "PROC/XALD.txt"}) {
        Write(name, junk);
    }
    EXPECT_EQ(Reload(), "");
    EXPECT_EQ(Outcome(), "100");
    EXPECT_EQ(Query("SELECT max(length(Identifier)) FROM Airport"), "3000000");
    EXPECT_TRUE(Finds("LAST"));
    EXPECT_TRUE(Finds("Z"));
    EXPECT_EQ(Reload(), "") << "long rows are no damage";
}

}  // namespace
