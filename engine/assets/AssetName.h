// The one rule for names that come from a package (asset names, bundle file
// names, versions): they become file names in the cache and parts of URLs, so
// only [A-Za-z0-9._-] is accepted, and never "." or "..".
#pragma once

#include <string_view>

namespace engine {

bool IsSafeAssetName(std::string_view name);

}  // namespace engine
