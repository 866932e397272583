/*
 * Reads the cycle, its version and its validity dates from the first three lines of
 * cycle_info.txt. The lines are told apart by their order alone, as the text before the colon is
 * not examined. The first two are required and throw a LoadFailure with a code of their own, while
 * the dates are optional.
 */
#include "navdata/cycle_info.h"

#include "navdata/load_result.h"
#include "navdata/navdata_file.h"
#include "platform/fields.h"

namespace {

constexpr char kTitle[] = "Error on loading  cycle info";

// Of a line such as "AIRAC cycle    : 2401".
std::string_view ValueOf(std::string_view line) {
    // A line without a colon has an empty value.
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? "" : Fields(line.substr(colon), ':').Text();
}

// An empty field leaves the default date in place. Otherwise "25/JAN/2024 " becomes "25-JAN-2024",
// the form that the date properties split.
void TakeDate(Fields& dates, std::string& date) {
    const std::string_view text = dates.Text();
    if (text.empty()) return;
    date = text;
    std::erase(date, ' ');
    std::ranges::replace(date, '/', '-');
}

}  // namespace

CycleInfo ReadCycleInfo(const std::string& root) {
    NavDataFile file(NavDataPath(root, "cycle_info.txt"));
    if (file.HasFailed()) {
        throw LoadFailure{kCycleFileMissing, kTitle, "Error opening cycle_info.txt"};
    }
    CycleInfo info;

    const std::string_view cycleLine = file.ReadLine().value_or("");
    if (cycleLine.empty()) throw LoadFailure{kCycleLineMissing, kTitle, "Error reading airacCycle"};
    info.Cycle = ParseInt(ValueOf(cycleLine));
    if (info.Cycle <= 0) throw LoadFailure{kCycleNotPositive, kTitle, "Error airacCycle is 0"};

    const std::string_view versionLine = file.ReadLine().value_or("");
    if (versionLine.empty()) {
        throw LoadFailure{kVersionLineMissing, "Error on loading cycle info",
                          "Error reading version"};
    }
    info.Version = ParseInt(ValueOf(versionLine));

    // The hyphen separates the two dates here, which is why their own parts are joined by slashes
    // until TakeDate replaces them.
    Fields dates(ValueOf(file.ReadLine().value_or("")), '-');
    TakeDate(dates, info.From);
    TakeDate(dates, info.To);
    return info;
}
