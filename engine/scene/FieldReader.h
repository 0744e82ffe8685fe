// Typed, checked reads of one JSON object of a template (a node, its rect or a
// component's fields). A missing key gives the default; a key of the wrong type
// throws TemplateError with the file and the field's JSON path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/TemplateError.h"
#include "engine/scene/Vector.h"

namespace engine {

class FieldReader {
public:
    using Json = nlohmann::ordered_json;

    // `object` must outlive the reader. Throws TemplateError when it is not an object.
    FieldReader(const Json& object, std::string file, std::string path);

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    std::string String(std::string_view key, std::string fallback) const;
    // [x, y]
    Vec2 Vector2(std::string_view key, Vec2 fallback) const;
    // [x, y] or [x, y, z]; a missing z keeps the fallback's z.
    Vec3 Vector3(std::string_view key, Vec3 fallback) const;
    // An array of numbers (e.g. 9-slice borders).
    std::vector<float> Floats(std::string_view key) const;
    // The raw value, or null when missing; for fields of a form of their own.
    const Json* Raw(std::string_view key) const;
    // A nested object; throws when present and not an object, empty reader when missing.
    FieldReader Object(std::string_view key) const;

    // Every key must be one of `allowed`; reports the first other one.
    void RequireOnly(std::initializer_list<std::string_view> allowed) const;
    // Reports a problem with `key` (empty: the object itself).
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view key) const;

private:
    const Json* object_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
