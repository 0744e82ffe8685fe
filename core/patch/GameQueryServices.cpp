// Built-in bundle lookup in the packed resources.
#include "core/patch/GameQueryServices.h"

#include <string>

#include "engine/assets/AssetName.h"
#include "engine/storage/Resources.h"

namespace PavaneGameV2 {

bool GameQueryServices::QueryStreamingAssets(std::string_view fileName) const {
    // The check comes before the join, so a refused name never becomes part of a path; the answer
    // is the same false as for an absent bundle.
    if (!engine::IsSafeAssetName(fileName)) return false;
    const std::string path = std::string(kBuiltinFolder) + "/" + std::string(fileName);
    return engine::Resources::Resolve(path, {""}).has_value();
}

}  // namespace PavaneGameV2
