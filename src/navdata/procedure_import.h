#pragma once

#include <filesystem>

class ImportTables;

// Imports the procedure file of the airport that was added last. False when it could not be read to
// its end.
bool ImportProcedures(ImportTables& tables, const std::filesystem::path& path);
