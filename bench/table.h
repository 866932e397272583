#pragma once

#include <string>

#include "bench/timing.h"

// The benchmark's results, printed as Markdown while they come. The columns have fixed widths, so
// that the rows of several programs make one table.
class Table {
public:
    static void PrintHeading();

    // Met when the work takes at most `maxRatio` of the yardstick's time and passed its row's check
    // of the answers.
    void AddTiming(const std::string& work, Timing timing, double maxRatio, bool sameAnswers);
    void AddMemory(const std::string& work, double megabytes, double maxMegabytes);

    // For main: not zero when a row was missed.
    int ExitCode() const { return missed_ ? 1 : 0; }

private:
    bool missed_ = false;
};
