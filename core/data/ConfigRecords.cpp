// Field-by-field mapping of the configuration rows.
#include "core/data/ConfigRecords.h"

#include "core/data/RecordReader.h"

namespace {

bool Finish(const RecordReader& r, std::string& error) {
    if (!r.Ok()) error = r.Error();
    return r.Ok();
}

}  // namespace

bool LevelConfig::Read(const nlohmann::ordered_json& object, LevelConfig& out, const std::string& where,
                       std::string& error) {
    RecordReader r(object, where);
    r.Int("level", out.level);
    r.Text("size", out.size);
    r.Int("time", out.time);
    r.Int("typeSize", out.typeSize);
    r.Int("diffId", out.diffId);
    r.Bool("haveBomb", out.haveBomb);
    r.Int("moveType", out.moveType);
    return Finish(r, error);
}

bool LevelSize::Read(const nlohmann::ordered_json& object, LevelSize& out, const std::string& where,
                     std::string& error) {
    RecordReader r(object, where);
    r.Int("row", out.row);
    r.Int("col", out.col);
    return Finish(r, error);
}

bool GalleryData::Read(const nlohmann::ordered_json& object, GalleryData& out, const std::string& where,
                       std::string& error) {
    RecordReader r(object, where);
    r.Int("id", out.id);
    r.Text("imgName", out.imgName);
    r.Text("name", out.name);
    r.Text("unlockType", out.unlockType);
    r.Int("gold", out.gold);
    r.Int("typeCount", out.typeCount);
    return Finish(r, error);
}

bool SpecailNameData::Read(const nlohmann::ordered_json& object, SpecailNameData& out, const std::string& where,
                           std::string& error) {
    RecordReader r(object, where);
    r.Int("ID", out.ID);
    r.Text("SpecailName", out.SpecailName);
    r.Int("CostType", out.CostType);
    r.Int("Price", out.Price);
    return Finish(r, error);
}

bool SubSpecailNameData::Read(const nlohmann::ordered_json& object, SubSpecailNameData& out,
                              const std::string& where, std::string& error) {
    RecordReader r(object, where);
    r.Int("ID", out.ID);
    r.Int("MainSpecailID", out.MainSpecailID);
    r.Text("SpecailName", out.SpecailName);
    return Finish(r, error);
}
