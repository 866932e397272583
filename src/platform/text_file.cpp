/*
 * Opens the file anew for each call and closes it on return.
 */
#include "platform/text_file.h"

#include <fstream>

void ClearFile(const char* path) {
    const std::ofstream file(path, std::ios::trunc);
}

void AppendToFile(const char* path, std::string_view text) {
    // Binary, so that Windows adds no second CR.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    for (const char c : text) {
        if (c == '\n') file.put('\r');
        file.put(c);
    }
}
