// bench_database <NavData folder>: the benchmark's heading and its rows about the database. It
// works in the current folder, on the cycle that make_world writes.
#include <iostream>

#include "bench/database/process.h"
#include "bench/database/rows.h"
#include "simhost/navdata_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_database <NavData folder>\n";
        return 2;
    }
    try {
        InstallNavData(argv[1]);
        Table::PrintHeading();
        Table table;
        AddLoadRows(table);

        Contestants contestants;
        AddCompletionRows(table, contestants);
        AddListRows(table, contestants);
        AddPlanRow(table, contestants);
        AddNearestRows(table, contestants);
        table.AddMemory("memory held after all these queries", HeldMegabytes(), 48);
        return table.ExitCode();
    } catch (const std::exception& error) {
        std::cerr << "bench_database: " << error.what() << "\n";
        return 2;
    }
}
