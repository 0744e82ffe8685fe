// A look at a JSON text before it is parsed: how deeply its arrays and objects
// nest. The parser and the code that walks its tree recurse once per level, so
// a stored or downloaded text nested far deeper than anything real would run
// them out of stack; such texts are refused before they are parsed.
#pragma once

#include <string_view>

namespace engine {

// True when no array or object in `text` lies more than `maxDepth` levels deep
// (a flat object is depth 1). Strings are skipped with their escapes; the text
// need not be valid JSON.
bool JsonNestingWithin(std::string_view text, int maxDepth);

}  // namespace engine
