// Layered settings: packed file, override file, then Set values, merged object
// by object into one tree that the getters walk by dotted key.
#include "engine/storage/Settings.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/base/ValueRanges.h"
#include "engine/storage/JsonNesting.h"
#include "engine/storage/JsonParseError.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Keeps the settings as JSON trees and answers typed reads from the merged one. Load fills the
// file layer and Set the flag layer; both end in Rebuild, which derives the merged tree again, so
// a change to either layer shows only after that call. The getters look a key up with Find, check
// its kind, pass numbers and strings through ValueRanges, and fall back to the caller's default.
// Values on their way to the log go through the secret check and Redacted.
constexpr std::string_view kSecretSuffix = "_secret";
constexpr const char* kPackedPath = "Config/Settings";
constexpr int kMaxNesting = 32;

struct SettingsState {
    json files = json::object();  // packed then override file, merged
    json flags = json::object();  // Set values
    json merged = json::object();
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Splits at every dot and keeps empty parts: "a..b" gives "a", "", "b", and an empty key gives one
// empty part. The result therefore has at least one element, which the calls to back() in Set and
// IsSecret depend on.
std::vector<std::string> Segments(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        parts.push_back(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool EndsSecret(std::string_view name) {
    // The size test comes first because the subtraction is unsigned and would wrap for a shorter
    // name.
    return name.size() >= kSecretSuffix.size() && name.substr(name.size() - kSecretSuffix.size()) == kSecretSuffix;
}

// Only two objects are merged member by member; in any other pairing the source value replaces the
// target's. {"a":{"x":1,"y":2}} with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}, while with {"a":5}
// it gives {"a":5}. A null in the source is stored like any other value and removes nothing.
void MergeInto(json& target, const json& source) {
    for (auto it = source.begin(); it != source.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object()) {
            MergeInto(*existing, *it);
        } else {
            target[it.key()] = *it;
        }
    }
}

void Rebuild() {
    auto& s = State();
    // Starting from a fresh copy of the file layer lets flags win whichever of Load and Set ran
    // last.
    s.merged = s.files;
    MergeInto(s.merged, s.flags);
}

// The text of a value for the log, with every secret member masked and every
// address without its user info and query.
json Redacted(const json& value) {
    if (value.is_string() && value.get_ref<const std::string&>().find("://") != std::string::npos)
        return UrlForLog(value.get_ref<const std::string&>());
    if (!value.is_object()) return value;
    json copy = json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        // The name is tested before descending, so an object under a secret name is masked whole.
        copy[it.key()] = EndsSecret(it.key()) ? json("(secret)") : Redacted(*it);
    }
    return copy;
}

// The pointer leads into the merged tree and holds only until the next Rebuild or Reset. A key
// that runs through a non-object is not found, but one whose value is null is: Has answers true
// for it, and the getters warn and use the default.
const json* Find(const std::string& key) {
    const json* node = &State().merged;
    for (const auto& segment : Segments(key)) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(segment);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

void WrongKind(const std::string& key, const char* wanted) {
    LogWarning("Settings: \"" + key + "\" is not " + wanted + "; using the default");
}

constexpr const char* kSource = "settings";

}  // namespace

void Settings::Load(const std::filesystem::path& overrideFile) {
    auto& s = State();
    // Only the file layer starts over; the flags are left alone and merged on top again by
    // Rebuild.
    s.files = json::object();

    if (auto packed = Resources::LoadJson(kPackedPath)) {
        if (packed->is_object()) {
            // The packed tree is an ordered_json shared with the Resources cache, so it is
            // converted into a separate json before merging.
            MergeInto(s.files, json(*packed));
        } else {
            LogError(std::string("Settings: the packed ") + kPackedPath + " is not an object; skipped");
        }
    }

    std::error_code ec;
    if (!overrideFile.empty() && std::filesystem::is_regular_file(overrideFile, ec)) {
        std::ifstream in(overrideFile, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            // Merging walks the tree level by level: a file nested far deeper than
            // any setting is refused before it is parsed (and stays as it is).
            if (!JsonNestingWithin(text, kMaxNesting)) {
                LogError("Settings: " + overrideFile.string() + " nests deeper than " + std::to_string(kMaxNesting) +
                         " levels; skipped, the packed settings apply");
                // The file layer already holds the packed settings here, and without this call the
                // getters would go on reading the previous merged tree.
                Rebuild();
                return;
            }
            // Parsed into a local first, so a parse error leaves the file layer with the packed
            // settings alone.
            json layer = json::parse(text);
            if (layer.is_object()) {
                MergeInto(s.files, layer);
                LogInfo("Settings: applied " + overrideFile.string());
            } else {
                LogError("Settings: " + overrideFile.string() + " is not an object; skipped");
            }
        } catch (const json::parse_error& e) {
            LogError("Settings: malformed " + overrideFile.string() + ": " + JsonParseErrorText(e) + "; skipped");
        }
    }
    Rebuild();
}

void Settings::Set(const std::string& key, json value) {
    auto& s = State();
    LogInfo("Settings: " + key + " = " + (IsSecret(key) ? std::string("(secret)") : Redacted(value).dump()));
    json* node = &s.flags;
    auto segments = Segments(key);
    // Stops before the last segment, creating the objects on the way down; the last one is
    // assigned after the loop.
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        json& child = (*node)[segments[i]];
        // A member just created by operator[] is null and becomes an object here. An earlier
        // scalar flag gives way too: setting "a" to 1 and then "a.b" to 2 leaves {"a":{"b":2}}.
        if (!child.is_object()) child = json::object();
        node = &child;
    }
    (*node)[segments.back()] = std::move(value);
    Rebuild();
}

void Settings::Reset() {
    auto& s = State();
    s.files = json::object();
    s.flags = json::object();
    // With both layers empty the merged tree is empty as well, so no Rebuild is needed.
    s.merged = json::object();
}

bool Settings::Has(const std::string& key) { return Find(key) != nullptr; }

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    if (!v->is_string()) {
        WrongKind(key, "a string");
        return defaultValue;
    }
    if (!ValueRanges::AdmitText(key, v->get_ref<const std::string&>(), kSource)) return defaultValue;
    return v->get<std::string>();
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    // Unsigned numbers also count as integers for the library, so they are tested first.
    // 3000000000 exceeds the int maximum of 2147483647, falls out of this branch and ends at the
    // warning below; so does 2.0, which is stored as a float and matches neither branch.
    if (v->is_number_unsigned()) {
        auto n = v->get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return ValueRanges::Admit(key, double(n), kSource) ? static_cast<int>(n) : defaultValue;
    } else if (v->is_number_integer()) {
        auto n = v->get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return ValueRanges::Admit(key, double(n), kSource) ? static_cast<int>(n) : defaultValue;
    }
    WrongKind(key, "an int");
    return defaultValue;
}

double Settings::GetDouble(const std::string& key, double defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    // Integers pass as well and are converted to double.
    if (!v->is_number()) {
        WrongKind(key, "a number");
        return defaultValue;
    }
    const double value = v->get<double>();
    return ValueRanges::Admit(key, value, kSource) ? value : defaultValue;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) {
    const json* v = Find(key);
    if (!v) return defaultValue;
    // Only a JSON true or false counts: 1 or "true" gives the warning and the default.
    if (!v->is_boolean()) {
        WrongKind(key, "a bool");
        return defaultValue;
    }
    return v->get<bool>();
}

bool Settings::IsSecret(const std::string& key) { return EndsSecret(Segments(key).back()); }

}  // namespace engine
