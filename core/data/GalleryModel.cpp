// Tile-image sets: owned and in-use lists, picture names of tile types.
#include "core/data/GalleryModel.h"

#include <algorithm>

#include "core/data/Config.h"
#include "core/util/JsonExtention.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

std::vector<GalleryData> GalleryModel::galleryData;
std::vector<GalleryData> GalleryModel::alreadyGalleryData;
std::vector<GalleryData> GalleryModel::currentGalleryData;
bool GalleryModel::loaded = false;
std::vector<int> GalleryModel::builtOwned;
std::vector<int> GalleryModel::builtInUse;

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool Holds(const std::vector<GalleryData>& rows, int id) {
    return std::any_of(rows.begin(), rows.end(), [id](const GalleryData& row) { return row.id == id; });
}

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void GalleryModel::RebuildLists() {
    galleryData = Config::Instance().GetGalleryData();
    const Save& save = SaveModel::GetPlayer();
    FilterRows(save.galleryIds, builtOwned, alreadyGalleryData);
    FilterRows(save.currentGalleryIds, builtInUse, currentGalleryData);
    loaded = true;
}

void GalleryModel::FilterRows(const std::vector<int>& ids, std::vector<int>& builtFrom, std::vector<GalleryData>& rows) {
    rows.clear();
    for (const GalleryData& row : galleryData) {
        if (Contains(ids, row.id)) rows.push_back(row);
    }
    builtFrom = ids;
}

void GalleryModel::EnsureLoaded() {
    if (!loaded) {
        RebuildLists();
        return;
    }
    // The table stays as read; only a list whose ids the record changed is built again.
    const Save& save = SaveModel::GetPlayer();
    if (save.galleryIds != builtOwned) FilterRows(save.galleryIds, builtOwned, alreadyGalleryData);
    if (save.currentGalleryIds != builtInUse) FilterRows(save.currentGalleryIds, builtInUse, currentGalleryData);
}

const GalleryData* GalleryModel::Find(int id) {
    EnsureLoaded();
    for (const auto& row : galleryData)
        if (row.id == id) return &row;
    return nullptr;
}

const std::vector<GalleryData>& GalleryModel::Owned() {
    EnsureLoaded();
    return alreadyGalleryData;
}

const std::vector<GalleryData>& GalleryModel::InUse() {
    EnsureLoaded();
    return currentGalleryData;
}

int GalleryModel::GetRandomGallery() {
    EnsureLoaded();
    if (galleryData.empty()) {
        engine::LogWarning("GalleryModel: the Gallery table is empty");
        return -1;
    }
    return galleryData[std::size_t(engine::Random::Range(0, int(galleryData.size())))].id;
}

std::string GalleryModel::GetImgByType(int galleryId, int type, int& itemType) {
    itemType = type;
    if (type == -1) return "";
    const GalleryData* row = Find(galleryId);
    if (!row || row->typeCount <= 0) {
        engine::LogWarning("GalleryModel: no pictures for tile set " + std::to_string(galleryId));
        return "";
    }
    // Truncated remainder, as tile types start at 1.
    const int n = ((type - 1) % row->typeCount) + 1;
    itemType = n;
    return "img_" + row->imgName + "_" + std::to_string(n);
}

std::optional<GalleryData> GalleryModel::GetGalleryById(int id) {
    if (const GalleryData* row = Find(id)) return *row;
    return std::nullopt;
}

bool GalleryModel::HaveThisGallery(int id) {
    EnsureLoaded();
    return Holds(alreadyGalleryData, id);
}

bool GalleryModel::GalleryUsed(int id) {
    EnsureLoaded();
    return Holds(currentGalleryData, id);
}

void GalleryModel::UnlockGallery(int id) {
    SaveModel::UnlockGallerySet(id);
    EnsureLoaded();
}

void GalleryModel::UseGallery(int id) {
    const bool owned = HaveThisGallery(id);
    const bool used = GalleryUsed(id);
    engine::LogInfo("UseGallery " + std::to_string(id) + " not owned:" + Bool(!owned));
    engine::LogInfo("UseGallery " + std::to_string(id) + " in use:" + Bool(used));
    if (!owned || used) return;
    std::vector<int> inUse = SaveModel::GetPlayer().currentGalleryIds;
    engine::LogInfo("UseGallery sets in use:" + std::to_string(inUse.size()));
    if (!Contains(inUse, id)) inUse.push_back(id);
    SaveModel::SetGallerySetsInUse(std::move(inUse));
    EnsureLoaded();
}

bool GalleryModel::UnloadGallery(int id) {
    if (!HaveThisGallery(id)) return false;
    std::vector<int> inUse = SaveModel::GetPlayer().currentGalleryIds;
    const int minGalleryCount = JsonExtention::GetInt(Config::Instance().commonNode(), "minGalleryCount", false, 1);
    if (minGalleryCount >= int(inUse.size())) return false;
    std::erase(inUse, id);
    SaveModel::SetGallerySetsInUse(std::move(inUse));
    EnsureLoaded();
    return true;
}
