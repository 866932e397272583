#pragma once

#include <string>
#include <string_view>

class ImportTables;

// Imports the procedure file of the airport that was added last, if it has one.
void ImportProcedures(ImportTables& tables, const std::string& root, std::string_view identifier);
