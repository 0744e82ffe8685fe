// XDG pictures folder lookup.
#include "platform/gallery/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace platform {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path ParseUserDirsPictures(std::string_view text, const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (!line.starts_with(kKey)) continue;
        std::string_view value = line.substr(kKey.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) {
            value.remove_suffix(1);
        }
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
        value = value.substr(1, value.size() - 2);
        std::string path;
        if (value.starts_with("$HOME")) {
            if (home.empty()) return {};
            path = home.string() + std::string(value.substr(5));
        } else {
            path = std::string(value);
        }
        // Backslash escapes are allowed in the file; a path with quotes is not worth guessing at.
        std::string unescaped;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (path[i] == '\\' && i + 1 < path.size()) ++i;
            unescaped.push_back(path[i]);
        }
        std::filesystem::path result(unescaped);
        return result.is_absolute() ? result.lexically_normal() : std::filesystem::path();
    }
    return {};
}

std::filesystem::path UserPicturesFolder() {
    if (auto direct = Env("XDG_PICTURES_DIR"); !direct.empty() && std::filesystem::path(direct).is_absolute()) {
        return direct;
    }
    const std::filesystem::path home = Env("HOME");
    std::filesystem::path config = Env("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute()) config = home.empty() ? std::filesystem::path() : home / ".config";
    if (!config.empty()) {
        std::ifstream in(config / "user-dirs.dirs");
        if (in) {
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (auto pictures = ParseUserDirsPictures(text, home); !pictures.empty()) return pictures;
        }
    }
    return home.empty() ? std::filesystem::path() : home / "Pictures";
}

}  // namespace platform
