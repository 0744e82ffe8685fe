// The outcome of an asset-package operation.
#pragma once

#include <string_view>

namespace engine {

enum class AssetStatus { None = 0, Succeed = 1, Failed = 2 };

constexpr std::string_view ToString(AssetStatus status) {
    switch (status) {
    case AssetStatus::Succeed: return "Succeed";
    case AssetStatus::Failed: return "Failed";
    case AssetStatus::None: break;
    }
    return "None";
}

}  // namespace engine
