#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class ImportTables;

// The airports' procedure files below a NavData root. The folder is listed once, because half of
// the airports have no file, and looking for one that is not there can cost a search of the folder.
class ProcedureFolder {
public:
    explicit ProcedureFolder(const std::string& root);

    // Imports the file of the airport that was added last, if it has one. Case is ignored, as it is
    // by Windows.
    void Import(ImportTables& tables, std::string_view airportIdentifier);

    // The folder itself if it could not be listed, else the first file that could not be read.
    const std::optional<std::string>& FirstUnread() const { return firstUnread_; }

private:
    std::unordered_map<std::string, std::filesystem::path> byUpperCaseName_;
    std::optional<std::string> firstUnread_;
};
