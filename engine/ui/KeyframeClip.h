// One named animation of a node and its children: per target path, keyframes
// of position (anchored x, y), scale (x, y), z rotation and alpha, each
// property interpolated linearly between the keys that set it and held
// before the first and after the last.
//
// JSON form (a clip):
//   { "length": 1.0,                       // optional: the last key's time
//     "tracks": [ { "path": "Lid",         // "" or missing: the animated node
//                   "keys": [ { "t": 0, "pos": [0, 0], "scale": [1, 1], "rot": 0, "alpha": 1 },
//                             { "t": 0.5, "rot": 90 } ] } ] }
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/FieldReader.h"
#include "engine/scene/Vector.h"

namespace engine {

class Node;

class KeyframeClip {
public:
    template <class T>
    struct Key {
        float time;
        T value;
    };

    struct Track {
        std::string path;
        std::vector<Key<Vec2>> position;
        std::vector<Key<Vec2>> scale;
        std::vector<Key<float>> rotation;
        std::vector<Key<float>> alpha;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;

    // Throws TemplateError (through the reader) on a malformed clip.
    static KeyframeClip Parse(std::string name, const FieldReader& fields);
    // Clips by name from a JSON object of name: clip; `file` and `path` name it in errors.
    static std::map<std::string, KeyframeClip> ParseAll(const FieldReader::Json& clips, const std::string& file,
                                                        const std::string& path);

    // Puts `target` (the track's node) in the track's state at `time`.
    static void Apply(const Track& track, Node& target, float time);
    // Value of a key list at `time`; nothing when the list is empty.
    template <class T>
    static std::optional<T> Sample(const std::vector<Key<T>>& keys, float time);
};

}  // namespace engine
