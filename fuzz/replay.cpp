// Stands in for libFuzzer's main: runs a fuzz target on every file of one folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "tests/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int inputs = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::absolute(argv[1]))) {
        std::fprintf(stderr, "%s\n", entry.path().c_str());
        const std::string input = ReadFile(entry.path());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++inputs;
    }
    return inputs > 0 ? 0 : 1;
}
