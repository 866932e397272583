#pragma once

#include <filesystem>

class ImportTables;

// Imports the procedure file of the airport that was added last.
void ImportProcedures(ImportTables& tables, const std::filesystem::path& path);
