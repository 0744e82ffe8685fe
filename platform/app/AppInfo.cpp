/*
 * Hands out the build's name and version as strings.
 */
#include "platform/app/AppInfo.h"

#include "AppVersion.h"

namespace platform {

std::string AppInfo::ProductName() { return GAME_PRODUCT_NAME; }

std::string AppInfo::Version() { return GAME_VERSION; }

}  // namespace platform
