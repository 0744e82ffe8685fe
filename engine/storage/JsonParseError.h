// Text of a JSON parse error for the log: where it went wrong, never what was
// read there, since a settings file may hold secrets.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// "parse error at line 3, column 7: syntax error while parsing object ..." without
// the library's "last read" excerpt of the input.
std::string JsonParseErrorText(const nlohmann::json::parse_error& error);

}  // namespace engine
