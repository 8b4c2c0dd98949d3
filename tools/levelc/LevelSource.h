// The level source text: compiled into a level record, and written back from one.
#pragma once

#include "game/field/level/CLevelDescription.h"

#include <string>

// Compiles a whole source text. On failure returns false with "line N: message" in error.
bool CompileLevelSource(const std::string& text, CLevelDescription& level, std::string& error);
// The source text of a level record; compiling it gives the same record.
std::string DumpLevelSource(const CLevelDescription& level);
