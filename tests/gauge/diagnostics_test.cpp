/*
 * Checks what reaches print_log.txt and the error stream, and which properties switch that on.
 * Some tests go through the gauge with Set, others build their own registry and Diagnostics, and
 * both routes write to the same log file. The log is compared by regular expression because its
 * lines begin with the current time.
 */
#include "properties/diagnostics.h"

#include <stdexcept>
#include <thread>

#include "tests/support/gauge_test.h"

using testing::MatchesRegex;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Month and day have no leading zero: 2024_3:7 fits, 2024_03:07 does not.
const std::string kStamp = "20[0-9]{2}_[1-9][0-2]?:[1-9][0-9]? [0-9]+:[0-9]+:[0-9]+ : \t";

using Reports = GaugeTest;

}  // namespace

TEST_F(Reports, TheLogIsEmptiedOnceAndOnlyWhenSwitchedOn) {
    WriteFile("print_log.txt", "from the last flight");
    Set("ShowMessageBox", "unlogged");
    EXPECT_EQ(ReadFile("print_log.txt"), "from the last flight");

    Set("DebugLogPrints", 1);
    Set("ShowMessageBox", "first");
    ReloadAircraft();
    Set("ShowMessageBox", "unlogged");
    // The reload has switched logging off again. A negative value switches it on as well, and
    // "first" must survive this second switch.
    Set("DebugLogPrints", -2);
    // The percent sign must come out as it is, not be read as a format.
    Set("ShowMessageBox", "100%s");
    EXPECT_THAT(ReadFile("print_log.txt"),
                MatchesRegex(kStamp + "first\r\n" + kStamp + "100%s\r\n"));
}

TEST_F(Reports, AMessageBoxNeedsDebugModeOrAnExplicitRequest) {
    PropertyRegistry registry;
    Diagnostics diagnostics(registry);
    CaptureStderr();
    diagnostics.Report("Title", "quiet");
    registry.Set(prop::DebugMode, 1);
    diagnostics.Report("Title", "loud");
    Set("ShowMessageBox", "asked for");
    EXPECT_EQ(GetCapturedStderr(),
              "quiet\n[message box: Title] loud\n[message box: Debug Window] asked for\n");
}

TEST_F(Reports, AnExceptionThatComesInEveryFrameIsReportedOnce) {
    Set("DebugLogPrints", 1);
    // The last "first" follows a different fault and is still not logged again, so remembering
    // just the latest message would not do. The count below includes the repeats.
    for (const char* fault : {"first", "first", "second", "first"}) {
        EXPECT_FALSE(Guarded([&]() -> bool { throw std::runtime_error(fault); }));
    }
    EXPECT_THAT(ReadFile("print_log.txt"),
                MatchesRegex(kStamp + "Unexpected exception: first\r\n" + kStamp +
                             "Unexpected exception: second\r\n"));
    EXPECT_EQ(TakeCaughtExceptionCount(), 4);
}

TEST_F(Reports, LinesOfTwoThreadsStayWhole) {
    PropertyRegistry registry;
    registry.Set(prop::DebugLogPrints, 1);
    Diagnostics diagnostics(registry);
    const auto log = [&](char letter) {
        for (int line = 0; line < 20; ++line) {
            diagnostics.PrintLog(std::string(10000, letter));
        }
    };
    std::thread other(log, 'a');
    log('b');
    other.join();
    // Two threads of 20 lines make 40. A line with both letters in it matches neither a+ nor b+.
    EXPECT_THAT(ReadFile("print_log.txt"), MatchesRegex("(" + kStamp + "(a+|b+)\r\n){40}"));
}
