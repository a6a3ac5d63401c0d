// Seeds of the saved-table fuzzer.
#pragma once

#include <string>

namespace packmaker {
bool WriteSavedTableFuzzSeeds(const std::string& folder);
}
