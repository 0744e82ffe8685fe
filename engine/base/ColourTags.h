// The colour tags that log lines carry ("<color=#E50000>text</color>", the
// number sign optional) as the console shows them: a terminal gets the colour,
// anything else (the log file, a pipe) the plain text. A tag is never shown
// as written: one whose value is not a colour only loses its colour.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// `ansi`: tags become terminal colour sequences; otherwise they are removed.
std::string RenderColourTags(std::string_view line, bool ansi);

}  // namespace engine
