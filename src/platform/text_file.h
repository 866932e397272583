// The modules' debug files. A file that cannot be opened is passed over in silence.
#pragma once

#include <string_view>

// Creates the file or empties it.
void ClearFile(const char* path);

// Every line feed in the text is written as CR LF.
void AppendToFile(const char* path, std::string_view text);
