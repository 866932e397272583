// The few things that the modules ask of the operating system, drawing apart.
#pragma once

#include <ctime>
#include <string>

enum class SpecialFolder { Documents, RoamingAppData };

// A folder of the current user in UTF-8, or the empty text when there is none.
std::string GetSpecialFolderPath(SpecialFolder folder);

// Blocks the calling thread until the user has closed the box.
void ShowMessageBox(const std::string& title, const std::string& text);

std::tm LocalTimeNow();
