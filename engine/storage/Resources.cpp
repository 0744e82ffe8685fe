// Packed resources by path without extension. The roots are searched in order;
// a path is only ever a relative name below a root, never a way out of it.
#include "engine/storage/Resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/storage/JsonParseError.h"

namespace engine {
namespace {

// Turns extensionless resource names into files under an ordered list of roots and keeps what it
// reads in memory. LoadText and LoadJson each look in their own cache first, then go through
// ReadText, which asks Resolve for the file; Resolve checks the name and takes the roots from
// Roots. All of it shares one static state, so changing the roots has to empty both caches too.
struct ResourcesState {
    std::vector<std::filesystem::path> roots;
    bool rootsChosen = false;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> texts;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::ordered_json>> jsons;
};

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

// Builds the default search list. The string from SDL belongs to the caller, so it is copied into
// a path before it is freed.
std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    std::filesystem::path packed = GAME_RESOURCE_DIR;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path besideExe = std::filesystem::path(base) / "resources";
        SDL_free(base);
        std::error_code ec;
        // The error_code overload answers false for a folder that is absent instead of throwing,
        // which leaves the compiled-in directory in place.
        if (std::filesystem::is_directory(besideExe, ec)) packed = besideExe;
    }
    roots.push_back(packed);
    roots.emplace_back(GAME_GENERATED_RESOURCE_DIR);
    return roots;
}

// A resource name is a relative path of plain segments: no root, no "..", no
// empty segment, no NUL. Anything else could name a file outside the roots.
bool IsSafeName(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second pass starts
    // at 2, equal to the size, finds an empty segment and refuses the name.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// A refused name comes from outside: control characters are not written to the log as they are.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // text would turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

struct TextFile {
    std::filesystem::path file;
    std::shared_ptr<const std::string> text;
};

TextFile ReadText(std::string_view path) {
    auto file = Resources::Resolve(path, {".json", ".txt", ".csv", ".bytes", ""});
    if (!file) {
        // Resolve has already explained a refused name.
        if (IsSafeName(path)) LogWarning("Resources: not found: " + std::string(path));
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        LogError("Resources: cannot read " + file->string());
        return {};
    }
    std::ostringstream content;
    content << in.rdbuf();
    return {*file, std::make_shared<const std::string>(std::move(content).str())};
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    auto& s = State();
    // Emptiness is read before the move. An empty list clears the flag, and Roots then fills in
    // the defaults on its next call.
    s.rootsChosen = !roots.empty();
    s.roots = std::move(roots);
    // Cached entries were read from the old roots and would otherwise hide files of the same name
    // in the new ones.
    ClearCache();
}

const std::vector<std::filesystem::path>& Resources::Roots() {
    auto& s = State();
    if (!s.rootsChosen && s.roots.empty()) s.roots = DefaultRoots();
    return s.roots;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    if (!IsSafeName(path)) {
        LogError("Resources: refused the path \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    for (const auto& root : Roots()) {
        for (auto extension : extensions) {
            std::filesystem::path candidate = root / (std::string(path) + std::string(extension));
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view path) {
    auto& texts = State().texts;
    std::string key(path);
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    auto loaded = ReadText(path);
    // Only a hit is stored, so a missing resource is searched for, and warned about, again on each
    // call.
    if (loaded.text) texts.emplace(key, loaded.text);
    return loaded.text;
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    auto& jsons = State().jsons;
    std::string key(path);
    if (auto it = jsons.find(key); it != jsons.end()) return it->second;
    auto loaded = ReadText(path);
    if (!loaded.text) return nullptr;
    try {
        // Parsed from a text of its own: LoadJson neither reads nor fills the text cache.
        auto json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(*loaded.text));
        jsons.emplace(key, json);
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        LogError("Resources: malformed JSON in " + loaded.file.string() + ": " + JsonParseErrorText(e));
        return nullptr;
    }
}

// Drops only the cache's references; pointers already handed out keep their content alive.
void Resources::ClearCache() {
    auto& s = State();
    s.texts.clear();
    s.jsons.clear();
}

}  // namespace engine
