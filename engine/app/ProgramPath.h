// The folder of the running program and paths beside it.
#pragma once

#include <cstddef>

// The module file name up to and including its last backslash ("" when it has none).
void GetProgramFolder(char* folder, std::size_t size);
// folder + name; false (and an empty text) when it does not fit.
bool JoinPath(char* out, std::size_t size, const char* folder, const char* name);
