/*
 * Turns a comma-separated procedure file into parts with their legs, in the order of the lines. A
 * header line opens a part, and the leg lines after it go to that part until the next header.
 * Lines of fewer than three fields are passed over.
 */
#include "bench/approaches/procedure_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// from_chars leaves `value` alone when it can't read a number, so a missing, empty or wordy field
// gives 0.
double Number(const std::vector<std::string>& fields, size_t index) {
    double value = 0;
    if (index < fields.size()) {
        const std::string& text = fields[index];
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

bool IsHeader(const std::string& kind) {
    return kind == "SID" || kind == "STAR" || kind == "APPTR" || kind == "FINAL";
}

// Legs whose second, third and fourth fields are a fix and its position.
bool NamesAFix(const std::string& code) {
    return code != "CA" && code != "VA" && code != "VI" && code != "CI" && code != "VM" &&
           code != "VR" && code != "CR";
}

}  // namespace

std::vector<PublishedPart> ReadProcedureFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<PublishedPart> parts;
    for (std::string line; std::getline(file, line);) {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() < 3) continue;
        if (IsHeader(fields[0])) {
            // An approach transition carries its fix in the fourth field, after the approach and
            // one more: APPTR,ILS09,09,ABC gives ABC.
            const size_t part = fields[0] == "APPTR" && fields.size() > 3 ? 3 : 2;
            parts.push_back({.Kind = fields[0], .Name = fields[1], .Part = fields[part]});
            continue;
        }
        // A leg before the first header has no part to join.
        if (parts.empty()) continue;
        PublishedLeg leg{.Line = line, .Code = fields[0]};
        if (NamesAFix(leg.Code) && fields.size() > 3) {
            leg.Fix = fields[1];
            leg.Position = {Number(fields, 2), Number(fields, 3)};
        }
        if (leg.Code == "CF") {
            leg.Course = Number(fields, 8);
            const double side = Number(fields, 4);
            leg.Side = side == 1 ? Turn::Left : side == 2 ? Turn::Right : Turn::Shortest;
        }
        if (leg.Code == "IF") leg.HasBearing = Number(fields, 5) != 0;
        parts.back().Legs.push_back(std::move(leg));
    }
    return parts;
}
