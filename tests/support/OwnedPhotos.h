// Won photos in bulk for a large saved record: IDs of their own outside the
// packed table, names as long as the table's, a folder per 50. Special ones
// belong to a topic of their own, so no choice of a level or a draw counts
// them; level ones sit beside the level photos the game grants.
//   test::OwnPhotos(player.ownPhotoIds, 3000, 500000, test::OwnedKind::Special);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/Photo.h"

namespace test {

enum class OwnedKind { Level, Special };

inline void OwnPhotos(std::vector<PhotoPtr>& owned, int count, int firstId, OwnedKind kind = OwnedKind::Level) {
    const std::string kindName = kind == OwnedKind::Special ? "special" : "level";
    owned.reserve(owned.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int k = 0; k < count; ++k) {
        auto photo = std::make_shared<Photo>();
        photo->ID = firstId + k;
        photo->AssetPath = "photos/" + kindName + "_" + std::to_string(k / 50);
        photo->AssetName = "photo_" + kindName + "_" + std::to_string(k);
        photo->PreviewAssetName = photo->AssetName + "_preview";
        if (kind == OwnedKind::Special) {
            photo->Category = PhotoCategory::SPECIAL;
            photo->OneLevelCategory = 1;
        }
        photo->Status = PhotoStatus::Own;
        owned.push_back(std::move(photo));
    }
}

}  // namespace test
