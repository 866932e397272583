/*
 * Lists the procedure files once under their upper-cased names, then imports an airport's file on
 * request. What cannot be read is remembered in firstUnread_, on which the builder reports it and
 * leaves out the cycle stamp.
 */
#include "navdata/procedure_folder.h"

#include "navdata/navdata_file.h"
#include "navdata/procedure_import.h"
#include "platform/ascii.h"

namespace fs = std::filesystem;

namespace {

constexpr char kFolder[] = "PROC";

bool LooksLikeAPath(std::string_view identifier) {
    return identifier.find_first_of("/\\:") != std::string_view::npos ||
           identifier.find("..") != std::string_view::npos;
}

}  // namespace

ProcedureFolder::ProcedureFolder(const std::string& root) {
    std::error_code error;
    for (fs::directory_iterator entry(NavDataPath(root, kFolder), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::u8string name = entry->path().filename().u8string();
        byUpperCaseName_.emplace(UpperCased(std::string(name.begin(), name.end())), entry->path());
    }
    if (error) firstUnread_ = kFolder;
}

void ProcedureFolder::Import(ImportTables& tables, std::string_view airportIdentifier) {
    if (LooksLikeAPath(airportIdentifier)) return;
    const std::string name = std::string(airportIdentifier) + ".txt";
    // The identifier abcd finds a file named Abcd.txt, as both become ABCD.TXT. Having no file is
    // normal and is not recorded as unread.
    const auto found = byUpperCaseName_.find(UpperCased(name));
    if (found == byUpperCaseName_.end() || ImportProcedures(tables, found->second)) return;
    if (!firstUnread_) firstUnread_ = kFolder + ("/" + name);
}
