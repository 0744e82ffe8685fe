// JSON form of Photo.
#include "core/data/Photo.h"

#include "core/data/RecordReader.h"

nlohmann::ordered_json Photo::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["ID"] = ID;
    j["AssetPath"] = AssetPath;
    j["AssetName"] = AssetName;
    j["PreviewAssetName"] = PreviewAssetName;
    j["Category"] = static_cast<int>(Category);
    j["OneLevelCategory"] = OneLevelCategory;
    j["TwoLevelCategory"] = TwoLevelCategory;
    j["Status"] = static_cast<int>(Status);
    return j;
}

bool Photo::Read(const nlohmann::ordered_json& object, Photo& out, const std::string& where, std::string& error) {
    RecordReader r(object, where);
    r.Int("ID", out.ID);
    r.Text("AssetPath", out.AssetPath);
    r.Text("AssetName", out.AssetName);
    r.Text("PreviewAssetName", out.PreviewAssetName);
    r.Enum("Category", out.Category);
    r.Int("OneLevelCategory", out.OneLevelCategory);
    r.Int("TwoLevelCategory", out.TwoLevelCategory);
    r.Enum("Status", out.Status);
    if (!r.Ok()) error = r.Error();
    return r.Ok();
}

nlohmann::ordered_json PhotoToJson(const PhotoPtr& photo) {
    return photo ? photo->ToJson() : nlohmann::ordered_json(nullptr);
}

bool ReadPhotoField(RecordReader& reader, const char* key, PhotoPtr& out) {
    const auto* value = reader.Value(key);
    if (!value) return reader.Ok();
    if (value->is_null()) {
        out.reset();
        return true;
    }
    auto photo = std::make_shared<Photo>();
    std::string error;
    if (!Photo::Read(*value, *photo, reader.Where(key), error)) {
        reader.FailNested(error);
        return false;
    }
    out = std::move(photo);
    return true;
}
