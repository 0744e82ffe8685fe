// JSON form of the saved player record.
#include "core/data/Save.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/data/RecordReader.h"
#include "core/data/ValueTable.h"
#include "core/data/JsonFloat.h"
#include "engine/storage/JsonNesting.h"

// Writes the player record as one JSON object and rebuilds it field by field. Parse checks nesting
// depth and syntax, then Read fills a fresh record through a repairing reader, so a damaged field
// falls back without costing the others. The result replaces the caller's record at the very end,
// after all fields are read. Keys and ranges here must match between ToJson and Read, or a written
// value is lost on the next load.
nlohmann::ordered_json Save::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["name"] = name;
    j["level"] = level;
    j["gold"] = gold;
    j["gem"] = gem;
    j["hint"] = hint;
    j["soundSwitch"] = soundSwitch;
    j["musicSwitch"] = musicSwitch;
    j["notifySwitch"] = notifySwitch;
    j["vibrationSwitch"] = vibrationSwitch;
    j["bobmGuide"] = bobmGuide;
    j["guide"] = guide;
    // A null pointer is written as a default snapshot, so the key holds an object either way.
    j["currentLevel"] = currentLevel ? currentLevel->ToJson() : CurrentLevel().ToJson();
    j["galleryIds"] = galleryIds;
    j["currentGalleryIds"] = currentGalleryIds;
    j["winningStreak"] = winningStreak;
    j["curDiffId"] = curDiffId;
    j["timeUnit"] = JsonFloat(timeUnit);
    j["photoIds"] = photoIds;
    auto owned = nlohmann::ordered_json::array();
    // Null pointers become null entries, which Read skips.
    for (const auto& photo : ownPhotoIds) owned.push_back(PhotoToJson(photo));
    j["ownPhotoIds"] = std::move(owned);
    j["curPhoto"] = PhotoToJson(curPhoto);
    j["CurGameLevelType"] = static_cast<int>(CurGameLevelType);
    j["ShownRewardsLevel"] = ShownRewardsLevel;
    j["LastCompletedRewardsLevel"] = LastCompletedRewardsLevel;
    auto guides = nlohmann::ordered_json::array();
    for (GuideType g : guideTypes) guides.push_back(static_cast<int>(g));
    j["guideTypes"] = std::move(guides);
    j["rate"] = rate;
    if (unclaimedWinGold > 0) j["unclaimedWinGold"] = unclaimedWinGold;
    return j;
}

std::string Save::ToText() const {
    // Replace, not throw, on text that is not UTF-8: a save must always be written.
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Save::Read(const nlohmann::ordered_json& object, Save& out, std::string& error,
                std::vector<std::string>* repairs) {
    using ListFault = RecordReader::ListFault;
    // Work happens on this copy, so a false answer leaves out untouched, and fields absent from
    // the JSON end up with defaults rather than out's old values.
    Save s;
    RecordReader r(object, "USER_SAVE", RecordReader::Mode::Repair);
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    r.Text("name", s.name, kMaxNameLength);
    r.Int("level", s.level, values::kLevel.Ints());
    // A balance below 0 (left by versions that let a spend go below) is an empty purse.
    for (auto [key, field] : {std::pair{"gold", &s.gold}, std::pair{"gem", &s.gem}, std::pair{"hint", &s.hint}}) {
        // No range is given, so a negative number passes and is handled below: a gold of -50
        // becomes 0 with a note. A gold of "abc" is refused by Int and keeps the default 300.
        r.Int(key, *field);
        if (*field < 0) {
            r.Fail(key, "is below 0; it reads as 0");
            *field = 0;
        }
    }
    r.Bool("soundSwitch", s.soundSwitch);
    r.Bool("musicSwitch", s.musicSwitch);
    r.Bool("notifySwitch", s.notifySwitch);
    r.Bool("vibrationSwitch", s.vibrationSwitch);
    r.Bool("bobmGuide", s.bobmGuide);
    r.Bool("guide", s.guide);
    // A missing or null value keeps the default snapshot built with s, so the pointer stays
    // non-null.
    if (const auto* value = r.Value("currentLevel"); value && !value->is_null()) {
        RecordReader nested = r.Nested(*value, "currentLevel");
        // Absorbing a reader of a non-object would set r's error and make the fields after this
        // one read as missing; Fail merely notes it.
        if (nested.Ok()) {
            CurrentLevel::ReadFields(nested, *s.currentLevel);
            r.Absorb(nested);
        } else {
            r.Fail("currentLevel", "is not an object; a new snapshot starts");
        }
    }
    // Bad elements are dropped singly, but a list longer than kMaxListLength is refused whole and
    // keeps its default, unlike ownPhotoIds, which is cut.
    r.IntList("galleryIds", s.galleryIds, {0, CurrentLevel::kMaxId}, kMaxListLength, ListFault::Element);
    r.IntList("currentGalleryIds", s.currentGalleryIds, {0, CurrentLevel::kMaxId}, kMaxListLength, ListFault::Element);
    r.Int("winningStreak", s.winningStreak, values::kWinningStreak.Ints());
    r.Int("curDiffId", s.curDiffId, values::kDiffId.Ints());
    r.Float("timeUnit", s.timeUnit, values::kTimeUnit.Floats());
    // The empty range admits any int, negatives included. An absent key keeps the default {0},
    // while null or [] gives an empty list.
    r.IntList("photoIds", s.photoIds, {}, kMaxListLength, ListFault::Element);
    if (const auto* value = r.Value("ownPhotoIds"); value && !value->is_null()) {
        if (!value->is_array()) {
            r.Fail("ownPhotoIds", "is not an array");
        } else {
            // Each owned photo on its own: a bad one is dropped, the others are kept.
            for (std::size_t i = 0; i < value->size() && i < kMaxListLength; ++i) {
                const auto& element = (*value)[i];
                if (element.is_null()) continue;  // a null entry owns nothing
                RecordReader photoReader = r.Element(element, "ownPhotoIds", i);
                // The ID is checked before ReadFields, which in repair mode would keep the default
                // 0 for a bad ID and so produce a photo the player never had.
                const auto id = element.is_object() ? element.find("ID") : element.end();
                if (!photoReader.Ok() || id == element.end() || !RecordReader::IsInt(*id) || id->get<int>() < 0 ||
                    id->get<int>() > Photo::kMaxId) {
                    r.Fail("ownPhotoIds[" + std::to_string(i) + "]", "is no photo with a valid ID; it is dropped");
                    continue;
                }
                auto photo = std::make_shared<Photo>();
                Photo::ReadFields(photoReader, *photo);
                // Absorbed before the duplicate check, so faults in a repeated photo are still
                // reported.
                r.Absorb(photoReader);
                // Dereferencing p is fine here because null entries were skipped and never pushed.
                const bool owned = std::any_of(s.ownPhotoIds.begin(), s.ownPhotoIds.end(),
                                               [&](const PhotoPtr& p) { return p->ID == photo->ID; });
                if (owned) {
                    r.Fail("ownPhotoIds[" + std::to_string(i) + "]", "repeats an owned photo; the first is kept");
                    continue;
                }
                s.ownPhotoIds.push_back(std::move(photo));
            }
            // The limit counts entries in the stored array, so null, dropped and repeated ones use
            // it up too.
            if (value->size() > kMaxListLength) r.Fail("ownPhotoIds", "is too long; the rest is dropped");
        }
    }
    // This builds its own Photo, not a pointer to the ownPhotoIds entry with the same ID.
    ReadPhotoField(r, "curPhoto", s.curPhoto);
    r.Enum("CurGameLevelType", s.CurGameLevelType, {0, static_cast<int>(GameLevelType::SPECIAL)});
    r.Bool("ShownRewardsLevel", s.ShownRewardsLevel);
    r.Int("LastCompletedRewardsLevel", s.LastCompletedRewardsLevel, values::kLastRewardsLevel.Ints());
    // More than 64 entries refuse the whole list, since the length is tested before the elements.
    r.EnumList("guideTypes", s.guideTypes, {0, static_cast<int>(GuideType::COMPLETED)}, 64, ListFault::Element);
    r.Int("rate", s.rate, values::kRate.Ints());
    // ToJson leaves the key out when nothing is owed, and the default 0 then stands.
    r.Int("unclaimedWinGold", s.unclaimedWinGold, values::kUnclaimedWinGold.Ints());
    if (repairs) *repairs = r.Repairs();
    out = std::move(s);
    return true;
}

bool Save::Parse(const std::string& text, Save& out, std::string& error, std::vector<std::string>* repairs) {
    // Depth is measured on the raw text, so an over-deep one is turned away before a JSON tree is
    // built.
    if (!engine::JsonNestingWithin(text, kMaxNesting)) {
        error = "USER_SAVE nests deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    // The false argument turns parse exceptions off; bad syntax comes back as a discarded value,
    // tested next.
    auto object = nlohmann::ordered_json::parse(text, nullptr, false);
    if (object.is_discarded()) {
        error = "USER_SAVE is not valid JSON";
        return false;
    }
    return Read(object, out, error, repairs);
}

std::vector<PhotoPtr> Save::SpecialPhotosToWin() const {
    std::vector<PhotoPtr> left;
    for (const PhotoPtr& photo : ownPhotoIds) {
        if (photo && photo->Category == PhotoCategory::SPECIAL && photo->Status == PhotoStatus::Unknown) {
            // The pointer is shared with ownPhotoIds, so a Status changed through the result
            // changes the record as well.
            left.push_back(photo);
        }
    }
    return left;
}
