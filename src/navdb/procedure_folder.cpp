/*
 * Looks up an airport's procedure file in a list of the PROC folder made at construction and keyed
 * by upper-case file name, so that "ksea" finds "KSEA.txt" under "KSEA.TXT".
 */
#include "navdb/procedure_folder.h"

#include "navdb/navdata_file.h"
#include "platform/ascii.h"

namespace fs = std::filesystem;

namespace {

bool LooksLikeAPath(std::string_view identifier) {
    return identifier.find_first_of("/\\:") != std::string_view::npos ||
           identifier.find("..") != std::string_view::npos;
}

}  // namespace

ProcedureFolder::ProcedureFolder(const std::string& root) {
    // With an error code to fill, opening a missing folder throws nothing and yields no entries,
    // so no airport has a file.
    std::error_code noFolder;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(NavDataPath(root, "PROC"), noFolder)) {
        const std::u8string name = entry.path().filename().u8string();
        byUpperCaseName_.emplace(UpperCased(std::string(name.begin(), name.end())), entry.path());
    }
}

const fs::path* ProcedureFolder::FindFile(std::string_view airportIdentifier) const {
    if (LooksLikeAPath(airportIdentifier)) return nullptr;
    const auto found = byUpperCaseName_.find(UpperCased(std::string(airportIdentifier) + ".txt"));
    // Points into the map, so it lasts no longer than this object.
    return found == byUpperCaseName_.end() ? nullptr : &found->second;
}
