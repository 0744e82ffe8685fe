/*
 * Turns the selected filter IDs into a list of photos, and changes that selection when a row is
 * tapped. The caller owns the selection vector: ApplyRow edits it in place, while ListedPhotos and
 * IsListed only read it. RowsOf hides where rows come from, Config for a real topic and two
 * built-in rows for the status topic, so an "All" row works the same for both.
 */
#include "lobby/special/SpecialFilter.h"

#include <algorithm>

#include "core/data/Config.h"

namespace special {

namespace {

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Absence is tested first, so a missing ID is added even when `rowSelected` is false.
void Toggle(std::vector<int>& selected, int id, bool rowSelected) {
    if (!Has(selected, id)) {
        selected.push_back(id);
    } else if (!rowSelected) {
        std::erase(selected, id);
    }
}

}  // namespace

SpecailNameData StatusTopic() {
    SpecailNameData topic;
    topic.ID = kStatusTopic;
    topic.SpecailName = "status";
    return topic;
}

std::vector<SubSpecailNameData> StatusRows() {
    return {SubSpecailNameData{kLiked, kStatusTopic, "Like"}, SubSpecailNameData{kDisliked, kStatusTopic, "Dislike"}};
}

std::vector<SubSpecailNameData> RowsOf(int topicId) {
    if (topicId == kStatusTopic) return StatusRows();
    return Config::Instance().GetSubSpecailNameConfigsByMainID(topicId);
}

SubSpecailNameData AllRow(int topicId) { return SubSpecailNameData{kAllRow, topicId, "All"}; }

bool IsListed(const Photo& photo, const std::vector<int>& selected) {
    return selected.empty() || Has(selected, photo.TwoLevelCategory) ||
           (Has(selected, kLiked) && photo.Status == PhotoStatus::Heart) ||
           (Has(selected, kDisliked) && photo.Status == PhotoStatus::Down);
}

std::vector<PhotoPtr> ListedPhotos(const std::vector<PhotoPtr>& owned, const std::vector<int>& selected) {
    std::vector<PhotoPtr> listed;
    for (const PhotoPtr& photo : owned) {
        if (photo && photo->Category == PhotoCategory::SPECIAL && IsListed(*photo, selected)) listed.push_back(photo);
    }
    return listed;
}

void ApplyRow(std::vector<int>& selected, const SubSpecailNameData& row, bool rowSelected) {
    if (row.ID != kAllRow) {
        Toggle(selected, row.ID, rowSelected);
        return;
    }
    // With rows 4 and 5 and {4} selected, an "All" row that went on gives {4, 5}; one that went
    // off gives {5}, because 4 is erased and 5 is added.
    for (const SubSpecailNameData& each : RowsOf(row.MainSpecailID)) Toggle(selected, each.ID, rowSelected);
}

}  // namespace special
