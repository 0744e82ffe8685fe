// One photo: a row of the photo table and, with its status, an owned photo of
// the saved record. Shared by reference (std::shared_ptr) as the screens hand
// the same record around and change its status in place.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/GameEnums.h"

class RecordReader;

struct Photo {
    int ID = 0;
    std::string AssetPath;
    std::string AssetName;
    std::string PreviewAssetName;
    PhotoCategory Category = PhotoCategory::LEVEL;
    int OneLevelCategory = 0;
    int TwoLevelCategory = 0;
    PhotoStatus Status = PhotoStatus::Unknown;

    // JSON object in declared field order.
    nlohmann::ordered_json ToJson() const;
    // Replaces the fields named in `object`; `where` names it in the error.
    // Answers false with `error` set when a value has the wrong kind or range.
    static bool Read(const nlohmann::ordered_json& object, Photo& out, const std::string& where, std::string& error);
    // The fields through a reader of the photo's object, in the reader's mode.
    static void ReadFields(RecordReader& reader, Photo& out);

    static constexpr int kMaxId = 999999;
    static constexpr std::size_t kMaxNameLength = 256;
};

using PhotoPtr = std::shared_ptr<Photo>;

// A "Photo or null" field: null JSON gives no photo; an object a new one. A
// repairing reader gives no photo for a value that is not an object.
nlohmann::ordered_json PhotoToJson(const PhotoPtr& photo);
bool ReadPhotoField(RecordReader& reader, const char* key, PhotoPtr& out);
