// JSON form of the saved player record.
#include "core/data/Save.h"

#include "core/data/RecordReader.h"
#include "core/data/JsonFloat.h"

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
    j["currentLevel"] = currentLevel ? currentLevel->ToJson() : CurrentLevel().ToJson();
    j["galleryIds"] = galleryIds;
    j["currentGalleryIds"] = currentGalleryIds;
    j["winningStreak"] = winningStreak;
    j["curDiffId"] = curDiffId;
    j["timeUnit"] = JsonFloat(timeUnit);
    j["photoIds"] = photoIds;
    auto owned = nlohmann::ordered_json::array();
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
    return j;
}

std::string Save::ToText() const {
    // Replace, not throw, on text that is not UTF-8: a save must always be written.
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool Save::Read(const nlohmann::ordered_json& object, Save& out, std::string& error) {
    Save s;
    RecordReader r(object, "USER_SAVE");
    r.Text("name", s.name);
    r.Int("level", s.level);
    r.Int("gold", s.gold);
    r.Int("gem", s.gem);
    r.Int("hint", s.hint);
    r.Bool("soundSwitch", s.soundSwitch);
    r.Bool("musicSwitch", s.musicSwitch);
    r.Bool("notifySwitch", s.notifySwitch);
    r.Bool("vibrationSwitch", s.vibrationSwitch);
    r.Bool("bobmGuide", s.bobmGuide);
    r.Bool("guide", s.guide);
    if (const auto* value = r.Value("currentLevel"); value && !value->is_null()) {
        std::string nested;
        if (!CurrentLevel::Read(*value, *s.currentLevel, r.Where("currentLevel"), nested)) r.FailNested(nested);
    }
    r.IntList("galleryIds", s.galleryIds);
    r.IntList("currentGalleryIds", s.currentGalleryIds);
    r.Int("winningStreak", s.winningStreak);
    r.Int("curDiffId", s.curDiffId);
    r.Float("timeUnit", s.timeUnit);
    r.IntList("photoIds", s.photoIds);
    if (const auto* value = r.Value("ownPhotoIds"); value && !value->is_null()) {
        if (!value->is_array()) {
            r.Fail("ownPhotoIds", "is not an array");
        } else {
            for (std::size_t i = 0; i < value->size() && r.Ok(); ++i) {
                const auto& element = (*value)[i];
                if (element.is_null()) continue;  // a null entry owns nothing
                auto photo = std::make_shared<Photo>();
                std::string nested;
                if (!Photo::Read(element, *photo, r.Where("ownPhotoIds") + "[" + std::to_string(i) + "]", nested))
                    r.FailNested(nested);
                else
                    s.ownPhotoIds.push_back(std::move(photo));
            }
        }
    }
    ReadPhotoField(r, "curPhoto", s.curPhoto);
    r.Enum("CurGameLevelType", s.CurGameLevelType);
    r.Bool("ShownRewardsLevel", s.ShownRewardsLevel);
    r.Int("LastCompletedRewardsLevel", s.LastCompletedRewardsLevel);
    r.EnumList("guideTypes", s.guideTypes);
    r.Int("rate", s.rate);
    if (!r.Ok()) {
        error = r.Error();
        return false;
    }
    out = std::move(s);
    return true;
}

bool Save::Parse(const std::string& text, Save& out, std::string& error) {
    auto object = nlohmann::ordered_json::parse(text, nullptr, false);
    if (object.is_discarded()) {
        error = "USER_SAVE is not valid JSON";
        return false;
    }
    return Read(object, out, error);
}
