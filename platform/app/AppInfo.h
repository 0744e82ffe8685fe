// What the build says about the application: the name players see and its
// version, both taken from the project's build description.
#pragma once

#include <string>

namespace platform {

class AppInfo {
public:
    // "Vorn Tessel Bright Muse".
    static std::string ProductName();
    // Major.minor.patch, as the build was configured.
    static std::string Version();
};

}  // namespace platform
