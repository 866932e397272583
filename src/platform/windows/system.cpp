/*
 * Answers folder, message box and local time requests through Windows, with an empty path when the
 * folder cannot be had.
 */
#include "platform/system.h"

#include <windows.h>

#include <shlobj.h>

std::string GetSpecialFolderPath(SpecialFolder folder) {
    const int id = folder == SpecialFolder::Documents ? CSIDL_PERSONAL : CSIDL_APPDATA;
    wchar_t wide[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, wide))) return {};
    // A UTF-16 unit needs at most three bytes in UTF-8, so 260 units, terminator included, fit in
    // 780.
    char utf8[3 * MAX_PATH];
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
    return size > 0 ? utf8 : "";
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK);
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return local;
}
