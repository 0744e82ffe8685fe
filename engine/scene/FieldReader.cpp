// Checked field reads for templates.
#include "engine/scene/FieldReader.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
// Reads typed values out of one JSON object, separating a missing key from a wrong one. The typed
// getters go through Raw: null means the key is missing and gives the fallback, while a value of
// the wrong kind goes to Fail, which throws with the file and the path from PathOf. Object builds
// a nested reader that carries the extended path, so errors deep in a template still name their
// full location.
const FieldReader::Json& EmptyObject() {
    static const FieldReader::Json empty = FieldReader::Json::object();
    return empty;
}
}  // namespace

FieldReader::FieldReader(const Json& object, std::string file, std::string path)
    : object_(&object), file_(std::move(file)), path_(std::move(path)) {
    // Uses the members, since the parameters have already been moved from.
    if (!object.is_object()) throw TemplateError(file_, path_, "expected an object");
}

std::string FieldReader::PathOf(std::string_view key) const {
    if (key.empty()) return path_;
    std::string escaped;
    // JSON Pointer escaping keeps a slash inside a key distinct from a path separator: key "a/b~c"
    // is appended as "/a~1b~0c".
    for (char ch : key) {
        if (ch == '~') {
            escaped += "~0";
        } else if (ch == '/') {
            escaped += "~1";
        } else {
            escaped += ch;
        }
    }
    return path_ + "/" + escaped;
}

void FieldReader::Fail(std::string_view key, const std::string& problem) const {
    throw TemplateError(file_, PathOf(key), problem);
}

const FieldReader::Json* FieldReader::Raw(std::string_view key) const {
    auto it = object_->find(key);
    // A key holding JSON null is still present, so the typed getters report it instead of using
    // the fallback.
    return it == object_->end() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view key) const { return Raw(key) != nullptr; }

bool FieldReader::Bool(std::string_view key, bool fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false");
    return v->get<bool>();
}

int FieldReader::Int(std::string_view key, int fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    // The range is tested in long long before narrowing, so 2147483648 is reported rather than
    // wrapped into an int. 3.0 is refused too, as JSON stores it as a float.
    if (!v->is_number_integer() || v->get<long long>() < std::numeric_limits<int>::min() ||
        v->get<long long>() > std::numeric_limits<int>::max()) {
        Fail(key, "expected an integer");
    }
    return v->get<int>();
}

float FieldReader::Float(std::string_view key, float fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_number()) Fail(key, "expected a number");
    return v->get<float>();
}

std::string FieldReader::String(std::string_view key, std::string fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_string()) Fail(key, "expected a string");
    return v->get<std::string>();
}

std::vector<float> FieldReader::Floats(std::string_view key) const {
    const Json* v = Raw(key);
    std::vector<float> out;
    if (v == nullptr) return out;
    if (!v->is_array()) Fail(key, "expected an array of numbers");
    for (const auto& item : *v) {
        if (!item.is_number()) Fail(key, "expected an array of numbers");
        out.push_back(item.get<float>());
    }
    return out;
}

Vec2 FieldReader::Vector2(std::string_view key, Vec2 fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    // The size test must come before the element reads, which short-circuiting then skips for a
    // wrong length.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Fail(key, "expected an array of 2 numbers");
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vec3 FieldReader::Vector3(std::string_view key, Vec3 fallback) const {
    const Json* v = Raw(key);
    if (v == nullptr) return fallback;
    const bool ok = v->is_array() && (v->size() == 2 || v->size() == 3) &&
                    std::all_of(v->begin(), v->end(), [](const Json& e) { return e.is_number(); });
    if (!ok) Fail(key, "expected an array of 2 or 3 numbers");
    // With a fallback z of 5, [1, 2] gives {1, 2, 5} and [1, 2, 3] gives {1, 2, 3}.
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : fallback.z};
}

FieldReader FieldReader::Object(std::string_view key) const {
    const Json* v = Raw(key);
    // The reader keeps just a pointer to its object, so the empty one needs static lifetime; a
    // local would dangle on return.
    if (v == nullptr) return FieldReader(EmptyObject(), file_, PathOf(key));
    return FieldReader(*v, file_, PathOf(key));
}

void FieldReader::RequireOnly(std::initializer_list<std::string_view> allowed) const {
    // ordered_json iterates in insertion order, so the first unknown key in that order is the one
    // reported.
    for (auto it = object_->begin(); it != object_->end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            Fail(it.key(), "unknown field");
        }
    }
}

}  // namespace engine
