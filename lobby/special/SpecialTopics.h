// What the special area's screens share about topics and draws: a topic's
// photos and the ones still to draw, the draw itself, a topic's shown name,
// and the draw with its price as one step of the record.
//
// A draw gives every remaining photo a random key, sorts by key (ties keep
// table order) and takes the first n: a uniform draw without repetition,
// replayed exactly by a fixed seed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/data/Photo.h"
#include "core/util/CompositeFormat.h"

struct Save;

namespace special {

// One key of a draw, uniform in [0, 1], from the game's rules stream.
float DrawKey();

// The SPECIAL photos of the table in one topic, in table order.
std::vector<PhotoPtr> TopicPhotos(int topicId);
// The photos of the list that the record does not own (by ID), in list order.
std::vector<PhotoPtr> NotOwned(const std::vector<PhotoPtr>& photos, const Save& save);
// The first `count` photos of `remaining` by random key; all of them when fewer.
std::vector<PhotoPtr> Draw(const std::vector<PhotoPtr>& remaining, int count,
                           const std::function<float()>& key = DrawKey);

// A topic's or sub-topic's name as shown: looked up by its lower-cased name.
std::string ShownName(const std::string& name);
// The localised text of `key` (English `fallback`) with {0}, {1}... filled in;
// a text that is not a valid pattern for the arguments is shown as it is.
std::string LocalizedFormat(const std::string& key, const std::string& fallback,
                            const std::vector<Pavane::Quillet::Util::FormatArg>& args);
// The name with every blank removed, as analytics events carry it.
std::string WithoutBlanks(std::string_view name);

// Whether the topic's currency covers `cost`; nothing changes. Short of it:
// the toast, then `beforeShop` (when given), then the lobby is asked for its
// shop tab with the topic's currency, and the answer is false.
bool CanPay(const SpecailNameData& topic, int cost, const std::function<void()>& beforeShop = {});

// The draw, one step of the record: `cost` in the topic's currency and the
// drawn photos owned as drawn, not yet played (Unknown), with `guideStep`
// (UNKNOWN for none). Paid: the counters are asked to refresh (payload
// -cost) and the photos are answered; refused: nothing changes, and the
// answer is empty.
std::vector<PhotoPtr> PayAndOwn(const SpecailNameData& topic, int cost, const std::vector<PhotoPtr>& drawn,
                                GuideType guideStep = GuideType::UNKNOWN);

// Plays the photo as a special level: the level in progress becomes a special
// level of that photo, with `guideStep` (UNKNOWN for none), in one store, and
// the game screen opens (it replaces the lobby).
void OpenSpecialLevel(const PhotoPtr& photo, GuideType guideStep = GuideType::UNKNOWN);

}  // namespace special
