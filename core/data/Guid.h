// Random identifiers: a version-4 GUID written as 32 lower-case hexadecimal
// digits without hyphens, drawn from the game's one seeded random source.
#pragma once

#include <string>

std::string NewGuidText();
