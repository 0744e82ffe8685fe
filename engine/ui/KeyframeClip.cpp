/*
 * Turns JSON clips into sorted key lists per property and samples them to pose a node. Parse
 * checks the form and sorts the keys by time, which Sample relies on for its binary search. Apply
 * samples the four properties on their own and writes only those that have keys, so the others
 * keep what the node already has.
 */
#include "engine/ui/KeyframeClip.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The sort is stable so that keys with equal times stay in file order, which lets two of them make
// a jump.
template <class T>
void SortKeys(std::vector<KeyframeClip::Key<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace

template <class T>
std::optional<T> KeyframeClip::Sample(const std::vector<Key<T>>& keys, float time) {
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time; the two returns above ensure it exists and has a key
    // before it. With keys 0 at 0 s and 90 at 0.5 s, time 0.25 gives t = 0.5 and the value 45.
    // Where two inner keys share a time, that exact time takes the later one in file order.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float t = span > 0 ? (time - prev->time) / span : 1.0f;
    return Lerp(prev->value, next->value, t);
}

// The body of Sample is in this file, so other files can link only against the value types
// instantiated here.
template std::optional<Vec2> KeyframeClip::Sample(const std::vector<Key<Vec2>>&, float);
template std::optional<float> KeyframeClip::Sample(const std::vector<Key<float>>&, float);

KeyframeClip KeyframeClip::Parse(std::string name, const FieldReader& f) {
    f.RequireOnly({"length", "tracks"});
    KeyframeClip clip;
    clip.name = std::move(name);
    const auto* tracks = f.Raw("tracks");
    // Fail throws, and the code below depends on that when it dereferences tracks.
    if (!tracks || !tracks->is_array()) f.Fail("tracks", "expected an array of tracks");
    float lastKey = 0;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        FieldReader tf((*tracks)[i], f.File(), f.PathOf("tracks") + "/" + std::to_string(i));
        tf.RequireOnly({"path", "keys"});
        Track track;
        track.path = tf.String("path", "");
        const auto* keys = tf.Raw("keys");
        if (!keys || !keys->is_array()) tf.Fail("keys", "expected an array of keys");
        for (std::size_t k = 0; k < keys->size(); ++k) {
            FieldReader kf((*keys)[k], tf.File(), tf.PathOf("keys") + "/" + std::to_string(k));
            kf.RequireOnly({"t", "pos", "scale", "rot", "alpha"});
            if (!kf.Has("t")) kf.Fail("t", "a key needs its time");
            float t = kf.Float("t", 0);
            if (t < 0) kf.Fail("t", "expected a time of 0 or more");
            // Counts a key even if it sets no property, so a bare { "t": 2 } at the end extends
            // the default length to 2 and holds the last state until then.
            lastKey = std::max(lastKey, t);
            // A key adds only to the lists it names; a property it leaves out goes on
            // interpolating between its own neighbouring keys.
            if (kf.Has("pos")) track.position.push_back({t, kf.Vector2("pos", {})});
            if (kf.Has("scale")) track.scale.push_back({t, kf.Vector2("scale", {1, 1})});
            if (kf.Has("rot")) track.rotation.push_back({t, kf.Float("rot", 0)});
            if (kf.Has("alpha")) track.alpha.push_back({t, kf.Float("alpha", 1)});
        }
        SortKeys(track.position);
        SortKeys(track.scale);
        SortKeys(track.rotation);
        SortKeys(track.alpha);
        clip.tracks.push_back(std::move(track));
    }
    // A given length may differ from the last key: a longer one holds the end state, a shorter one
    // leaves later keys unreached in normal playback.
    clip.length = f.Float("length", lastKey);
    if (clip.length < 0) f.Fail("length", "expected a length of 0 or more");
    return clip;
}

std::map<std::string, KeyframeClip> KeyframeClip::ParseAll(const FieldReader::Json& clips, const std::string& file,
                                                            const std::string& path) {
    FieldReader all(clips, file, path);  // throws unless it is an object
    std::map<std::string, KeyframeClip> out;
    for (const auto& [name, clip] : clips.items()) {
        // The key in the object is also stored as the clip's name, so map key and name agree.
        out.insert_or_assign(name, Parse(name, FieldReader(clip, file, all.PathOf(name))));
    }
    return out;
}

void KeyframeClip::Apply(const Track& track, Node& target, float time) {
    auto& rect = target.Rect();
    // An empty list samples to nothing, which leaves the node's own value alone instead of
    // resetting it.
    if (auto p = Sample(track.position, time)) {
        rect.anchoredPosition.x = p->x;
        rect.anchoredPosition.y = p->y;
    }
    if (auto s = Sample(track.scale, time)) {
        rect.localScale.x = s->x;
        rect.localScale.y = s->y;
    }
    if (auto r = Sample(track.rotation, time)) rect.localRotationZ = *r;
    if (auto a = Sample(track.alpha, time)) {
        // A group fades the whole subtree; else the node's own graphic.
        if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = *a;
        else if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(*a);
    }
}

}  // namespace engine
