/*
 * Formats each result as one Markdown row and prints it at once, while a flag remembers whether
 * any row missed its limit. Timing and memory rows share one line layout, and the flag decides the
 * exit code.
 */
#include "bench/table.h"

#include <cstdio>

#include "platform/numbers.h"

namespace {

struct Line {
    std::string Work;
    std::string Measured;
    std::string Yardstick;
    std::string Ratio;
    std::string Limit;
    std::string Verdict;
};

// The widths only pad: a longer text is printed whole and pushes its row out of line.
void Print(const Line& line) {
    std::printf("| %-44s | %9s | %9s | %7s | %7s | %-13s |\n", line.Work.c_str(),
                line.Measured.c_str(), line.Yardstick.c_str(), line.Ratio.c_str(),
                line.Limit.c_str(), line.Verdict.c_str());
    // Keeps the rows in order when several programs write to the same output in turn.
    std::fflush(stdout);
}

// 0.0125 gives "12.50 ms" and 0.00004 gives "40.0 us".
std::string FormatTime(double seconds) {
    if (seconds >= 1) return FormatFixed(seconds, 2) + " s";
    if (seconds >= 1e-3) return FormatFixed(seconds * 1e3, 2) + " ms";
    return FormatFixed(seconds * 1e6, 1) + " us";
}

// A small ratio reads better as a fraction: 1/20.
std::string FormatRatio(double ratio) {
    return ratio <= 0.1 ? "1/" + FormatFixed(1 / ratio, 0) : FormatFixed(ratio, 2);
}

std::string FormatMemory(double megabytes) {
    return FormatFixed(megabytes, 0) + " MB";
}

}  // namespace

void Table::PrintHeading() {
    Print({"work", "measured", "yardstick", "ratio", "at most", "verdict"});
    // The colons tell Markdown to align the number columns to the right.
    Print({"---", "---:", "---:", "---:", "---:", "---"});
}

void Table::AddTiming(const std::string& work, Timing timing, double maxRatio, bool sameAnswers) {
    // Two times of zero make a ratio that is not a number; the comparison is then false and the
    // row is missed.
    const bool met = sameAnswers && timing.Ratio() <= maxRatio;
    const char* miss = sameAnswers ? "MISSED" : "WRONG ANSWERS";
    // Only ever switched on, so a later row that is met cannot hide a miss.
    missed_ |= !met;
    Print({.Work = work,
           .Measured = FormatTime(timing.Work),
           .Yardstick = FormatTime(timing.Yardstick),
           .Ratio = FormatRatio(timing.Ratio()),
           .Limit = FormatRatio(maxRatio),
           .Verdict = met ? "met" : miss});
}

void Table::AddMemory(const std::string& work, double megabytes, double maxMegabytes) {
    const bool met = megabytes <= maxMegabytes;
    missed_ |= !met;
    // Memory has no yardstick, so those two cells stay blank.
    Print({.Work = work,
           .Measured = FormatMemory(megabytes),
           .Limit = FormatMemory(maxMegabytes),
           .Verdict = met ? "met" : "MISSED"});
}
