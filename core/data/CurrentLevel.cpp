// JSON form of CurrentLevel.
#include "core/data/CurrentLevel.h"

#include <limits>

#include "core/data/RecordReader.h"

namespace {

// A faulty stored configuration is dropped whole: a level with half of one
// would deal a board of one size with the tiles of another.
void ReadLevelConfig(RecordReader& r, std::optional<LevelConfig>& out) {
    const auto* value = r.Value("levelConfig");
    if (value == nullptr || value->is_null()) return;
    RecordReader nested = r.Nested(*value, "levelConfig");
    LevelConfig config;
    if (nested.Ok()) {
        nested.Int("level", config.level, {0, CurrentLevel::kMaxLevel});
        nested.Text("size", config.size, CurrentLevel::kMaxSizeId);
        nested.Int("time", config.time, {0, CurrentLevel::kMaxSeconds});
        nested.Int("typeSize", config.typeSize, {0, CurrentLevel::kMaxCellType});
        nested.Int("diffId", config.diffId, {0, CurrentLevel::kMaxDiffId});
        nested.Bool("haveBomb", config.haveBomb);
        nested.Int("moveType", config.moveType, {0, CurrentLevel::kMaxMoveType});
    }
    if (!nested.Ok() || !nested.Repairs().empty() || config.size.empty()) {
        if (r.Repairing()) {
            r.Fail("levelConfig", "is not a whole level configuration; the level draws one anew");
            out.reset();
            return;
        }
        r.Absorb(nested);
        if (r.Ok()) r.Fail("levelConfig", "has no size");
        return;
    }
    out = config;
}

}  // namespace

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
    if (dealSeed >= 0) j["dealSeed"] = dealSeed;
    if (levelConfig) {
        const LevelConfig& c = *levelConfig;
        j["levelConfig"] = {{"level", c.level},       {"size", c.size},         {"time", c.time},
                            {"typeSize", c.typeSize}, {"diffId", c.diffId},     {"haveBomb", c.haveBomb},
                            {"moveType", c.moveType}};
    }
    return j;
}

void CurrentLevel::ReadFields(RecordReader& r, CurrentLevel& out) {
    // -1 marks a level to be dealt anew (a restart).
    r.Int("level", out.level, {-1, kMaxLevel});
    r.IntList("itemTypeList", out.itemTypeList, {-1, kMaxCellType}, kMaxCells);
    r.Int("bobmPos", out.bobmPos, {-1, int(kMaxCells) - 1});
    if (out.bobmPos >= int(out.itemTypeList.size())) {
        r.Fail("bobmPos", "lies outside the board");
        out.bobmPos = -1;
    }
    r.Int("bobmTime", out.bobmTime, {0, kMaxBombSeconds});
    r.Int("star", out.star, {0, kMaxScore});
    r.Int("levelRemainTime", out.levelRemainTime, {-1, kMaxSeconds});
    r.Int("galleryId", out.galleryId, {-1, kMaxId});
    r.Enum("CurGameLevelType", out.CurGameLevelType, {0, static_cast<int>(GameLevelType::SPECIAL)});
    r.Bool("ShownRewardsLevel", out.ShownRewardsLevel);
    ReadPhotoField(r, "curPhoto", out.curPhoto);
    // Records from before the deal seed was kept have none: -1.
    r.Int("dealSeed", out.dealSeed, {-1, std::numeric_limits<int>::max()});
    ReadLevelConfig(r, out.levelConfig);
}

bool CurrentLevel::Read(const nlohmann::ordered_json& object, CurrentLevel& out, const std::string& where,
                        std::string& error) {
    RecordReader r(object, where);
    ReadFields(r, out);
    if (!r.Ok()) error = r.Error();
    return r.Ok();
}
