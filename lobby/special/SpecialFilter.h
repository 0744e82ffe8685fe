// The my-topics filter: which owned special photos the list shows for the
// selected filter IDs, and how a tapped row changes the selection.
// Filter IDs: a sub-topic's ID, kLiked (-2) or kDisliked (-3); a topic's
// "All" row (-1) stands for every row of its topic.
#pragma once

#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/data/Photo.h"

namespace special {

inline constexpr int kStatusTopic = -1;
inline constexpr int kAllRow = -1;
inline constexpr int kLiked = -2;
inline constexpr int kDisliked = -3;

// The pseudo-topic "status" and its rows "Like" and "Dislike".
SpecailNameData StatusTopic();
std::vector<SubSpecailNameData> StatusRows();
// The rows of a topic (the status pseudo-topic for kStatusTopic), in table order.
std::vector<SubSpecailNameData> RowsOf(int topicId);
// The "All" row of a topic.
SubSpecailNameData AllRow(int topicId);

// Listed with no filter, or when a selected ID is its sub-topic, or it is
// liked and Like is selected, or disliked and Dislike is selected.
bool IsListed(const Photo& photo, const std::vector<int>& selected);
// The owned special photos the list shows, in saved order.
std::vector<PhotoPtr> ListedPhotos(const std::vector<PhotoPtr>& owned, const std::vector<int>& selected);

// A row was tapped and is now `rowSelected`: an "All" row adds each of its
// topic's IDs not yet selected and, when it went off, takes the selected
// ones away; any other row adds its ID, or takes it away when it went off.
void ApplyRow(std::vector<int>& selected, const SubSpecailNameData& row, bool rowSelected);

}  // namespace special
