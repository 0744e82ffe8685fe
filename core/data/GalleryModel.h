// Tile-image sets: the whole "Gallery" table, the sets the player owns and the
// sets in use, and the picture name of a tile type. The owned and in-use lists
// follow the saved record: whatever step changed its set ids, they are built
// again from the table, read once, the next time they are read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/ConfigRecords.h"

class GalleryModel {
public:
    static std::vector<GalleryData> galleryData;         // the whole table, in table order

    // Reads the table again and rebuilds both lists from the saved record.
    static void RebuildLists();

    // Owned: the rows of Save::galleryIds.
    static const std::vector<GalleryData>& Owned();
    // In use: the rows of Save::currentGalleryIds.
    static const std::vector<GalleryData>& InUse();

    // The id of a uniformly drawn row of the whole table (owned or not); -1 for an empty table.
    static int GetRandomGallery();
    // "img_" + imgName + "_" + n with n = ((type - 1) mod typeCount) + 1, and
    // itemType = n. Type -1 gives "" and itemType -1. An unknown set or one
    // without pictures gives "" with a warning, itemType = type.
    static std::string GetImgByType(int galleryId, int type, int& itemType);
    static std::optional<GalleryData> GetGalleryById(int id);
    static bool HaveThisGallery(int id);
    static bool GalleryUsed(int id);
    // Owned and in use; stores.
    static void UnlockGallery(int id);
    // An owned set not in use goes into use; stores.
    static void UseGallery(int id);
    // Leaves use unless that would leave fewer than "minGalleryCount" in use.
    static bool UnloadGallery(int id);

private:
    static void EnsureLoaded();
    // The table's rows whose ids are in `ids`, in table order; `builtFrom` keeps the ids.
    static void FilterRows(const std::vector<int>& ids, std::vector<int>& builtFrom, std::vector<GalleryData>& rows);
    static const GalleryData* Find(int id);
    static bool loaded;
    static std::vector<GalleryData> alreadyGalleryData;
    static std::vector<GalleryData> currentGalleryData;
    // The record's ids the two lists were built from.
    static std::vector<int> builtOwned;
    static std::vector<int> builtInUse;
};
