/*
 * Checks how a scenario file is split into commands and expectations, and how a failure is
 * reported. FailureOf runs one file with two small commands whose actual values are fixed.
 */
#include "simhost/scenario.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

// The failure of a scenario in which `number` checks 5 and `text` checks "a b", or "" for none.
std::string FailureOf(const std::string& lines) {
    const ScratchFolder scratch;
    WriteFile("main.sim", lines);
    WriteFile("parts/part.sim", "\nnumber 6");
    Scenario scenario;
    scenario.Define("number", [](ScenarioLine& line) { line.Expect("it", 5); });
    scenario.Define("text", [](ScenarioLine& line) { line.Expect("it", "a b"); });
    try {
        scenario.Run("main.sim");
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

TEST(Scenario, AFailureNamesItsFileAndLine) {
    // 5.2 +- 0.3 reaches down to 4.9 and accepts 5, while +- 0.1 stops at 5.1. Not even an
    // infinite tolerance makes a number match NaN. A failure in an included file names the
    // including line first, then its own.
    const std::pair<const char*, const char*> cases[] = {
        {"# fine\r\n\r\nnumber 5 # five\r\nnumber 5.2 +- 0.3\nnumber >= 5\ntext \"a b\"", ""},
        {"number 5\nnumber 5.2 +- 0.1", "main.sim:2: it is 5, expected 5.2 +- 0.1"},
        {"number < 5", "main.sim:1: it is 5, expected < 5"},
        {"number nan +- inf", "main.sim:1: it is 5, expected nan +- inf"},
        {"text a", R"(main.sim:1: it is "a b", expected "a")"},
        {"text != \"a b\"", R"(main.sim:1: it is "a b", expected anything else)"},
        {"text \"a b", "main.sim:1: a closing quote is missing"},
        {"number 5x", "main.sim:1: not a number: 5x"},
        {"number", "main.sim:1: the line ends too early"},
        {"number 5 6", "main.sim:1: unexpected word: 6"},
        {"numbr 5", "main.sim:1: no such command: numbr"},
        {"include parts/part.sim", "main.sim:1: parts/part.sim:2: it is 5, expected 6"},
        {"include none.sim", "main.sim:1: cannot read none.sim"},
    };
    for (const auto& [lines, failure] : cases) {
        EXPECT_EQ(FailureOf(lines), failure);
    }
}
