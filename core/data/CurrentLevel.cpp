// JSON form of CurrentLevel.
#include "core/data/CurrentLevel.h"

#include "core/data/RecordReader.h"

nlohmann::ordered_json CurrentLevel::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = level;
    j["itemTypeList"] = itemTypeList;
    j["bobmPos"] = bobmPos;
    j["bobmTime"] = bobmTime;
    j["star"] = star;
    j["levelRemainTime"] = levelRemainTime;
    j["galleryId"] = galleryId;
    j["CurGameLevelType"] = static_cast<int>(CurGameLevelType);
    j["ShownRewardsLevel"] = ShownRewardsLevel;
    j["curPhoto"] = PhotoToJson(curPhoto);
    return j;
}

bool CurrentLevel::Read(const nlohmann::ordered_json& object, CurrentLevel& out, const std::string& where,
                        std::string& error) {
    RecordReader r(object, where);
    r.Int("level", out.level);
    r.IntList("itemTypeList", out.itemTypeList);
    r.Int("bobmPos", out.bobmPos);
    r.Int("bobmTime", out.bobmTime);
    r.Int("star", out.star);
    r.Int("levelRemainTime", out.levelRemainTime);
    r.Int("galleryId", out.galleryId);
    r.Enum("CurGameLevelType", out.CurGameLevelType);
    r.Bool("ShownRewardsLevel", out.ShownRewardsLevel);
    ReadPhotoField(r, "curPhoto", out.curPhoto);
    if (!r.Ok()) error = r.Error();
    return r.Ok();
}
