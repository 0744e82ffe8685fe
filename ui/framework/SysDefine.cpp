// The offered streaming-assets paths of the framework.
#include "ui/framework/SysDefine.h"

#include "engine/storage/Resources.h"

namespace {
std::string StreamingAssets() {
    const auto& roots = engine::Resources::Roots();
    return "file://" + (roots.empty() ? std::string(".") : roots.front().string());
}
}  // namespace

std::string SysDefine::GetUIFormsConfigFilePath() { return StreamingAssets() + "/UIFormsConfigInfo.xml"; }
std::string SysDefine::GetLogPath() { return StreamingAssets() + "/LogConfigInfo.xml"; }
