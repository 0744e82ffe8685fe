// The packed kinds the resource loader knows beyond text, sprites, textures,
// sounds and templates: a material is its JSON fields, a video clip and a font
// are the packed files found for their paths (the engine opens fonts itself,
// and nothing plays video here), so their loads are cached and checked like
// any other.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

struct Material {
    std::string path;
    nlohmann::ordered_json fields;
};

struct VideoClip {
    std::string path;
    std::filesystem::path file;
};

struct Font {
    std::string path;
    std::filesystem::path file;
};
