// JSON form of Photo.
#include "core/data/Photo.h"

#include "core/data/RecordReader.h"

// Turns a photo into a JSON object and back, with enums stored as their integer values. Reading
// goes through a RecordReader: Read makes a strict one for a standalone object, while
// ReadPhotoField nests one in the caller's reader and inherits its mode. Both hand the work to
// ReadFields, so keys and ranges are set in one place.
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

void Photo::ReadFields(RecordReader& r, Photo& out) {
    r.Int("ID", out.ID, {0, kMaxId});
    r.Text("AssetPath", out.AssetPath, kMaxNameLength);
    r.Text("AssetName", out.AssetName, kMaxNameLength);
    r.Text("PreviewAssetName", out.PreviewAssetName, kMaxNameLength);
    // The last enumerator is the upper bound, so a value added after it is refused until this
    // bound moves.
    r.Enum("Category", out.Category, {0, static_cast<int>(PhotoCategory::SPECIAL)});
    r.Int("OneLevelCategory", out.OneLevelCategory, {0, kMaxId});
    r.Int("TwoLevelCategory", out.TwoLevelCategory, {0, kMaxId});
    r.Enum("Status", out.Status, {0, static_cast<int>(PhotoStatus::Downloaded)});
}

bool Photo::Read(const nlohmann::ordered_json& object, Photo& out, const std::string& where, std::string& error) {
    RecordReader r(object, where);
    ReadFields(r, out);
    if (!r.Ok()) error = r.Error();
    return r.Ok();
}

nlohmann::ordered_json PhotoToJson(const PhotoPtr& photo) {
    return photo ? photo->ToJson() : nlohmann::ordered_json(nullptr);
}

bool ReadPhotoField(RecordReader& reader, const char* key, PhotoPtr& out) {
    const auto* value = reader.Value(key);
    // Value is null both for a missing key and after a failed read; Ok tells them apart, and out
    // is untouched in both cases.
    if (!value) return reader.Ok();
    if (value->is_null()) {
        out.reset();
        return true;
    }
    RecordReader nested = reader.Nested(*value, key);
    // Handled here because absorbing a non-object's error would stop the outer repairing reader
    // too.
    if (!nested.Ok() && reader.Repairing()) {
        reader.Fail(key, "is not an object or null; no photo is kept");
        out.reset();
        return true;
    }
    // A new object is filled, so a failed strict read leaves out as it was.
    auto photo = std::make_shared<Photo>();
    Photo::ReadFields(nested, *photo);
    reader.Absorb(nested);
    if (!nested.Ok()) return false;
    out = std::move(photo);
    return true;
}
