// Whether a bundle is packed with the application: the packed resources hold
// built-in bundles in one folder.
#pragma once

#include <string_view>

namespace PavaneGameV2 {

class GameQueryServices {
public:
    static constexpr std::string_view kBuiltinFolder = "BuiltinBundles";

    // True when the packed resources hold kBuiltinFolder + "/" + fileName. A
    // name that is no plain file name is never looked up.
    bool QueryStreamingAssets(std::string_view fileName) const;
};

}  // namespace PavaneGameV2
