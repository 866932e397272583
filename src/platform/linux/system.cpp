// Linux runs only the tests, so these stand-ins are what a test can steer and observe.
#include "platform/system.h"

#include <cstdio>
#include <cstdlib>

std::string GetSpecialFolderPath(SpecialFolder folder) {
    const char* path =
        std::getenv(folder == SpecialFolder::Documents ? "PLOTWELL_DOCUMENTS" : "PLOTWELL_APPDATA");
    return path ? path : "";
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "[message box: %s] %s\n", title.c_str(), text.c_str());
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
