#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

// The airports' procedure files below a NavData root. The folder is listed once, because half of
// the airports have no file, and looking for one that is not there can cost a search of the folder.
class ProcedureFolder {
public:
    explicit ProcedureFolder(const std::string& root);

    // Null when the airport has none. Case is ignored, as it is by Windows.
    const std::filesystem::path* FindFile(std::string_view airportIdentifier) const;

private:
    std::unordered_map<std::string, std::filesystem::path> byUpperCaseName_;
};
