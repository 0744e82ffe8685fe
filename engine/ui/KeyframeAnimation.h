// Plays named keyframe clips on its node and the children the clips name by
// path ("Lid", "Lid/Glow"): Play(name, loop) starts a clip from its start;
// a clip that does not loop stops on its end state and calls onComplete.
// Clips come from the template ("clips": {...}) or a JSON resource
// ("resource": "Animations/Box", an object of name: clip).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/ui/KeyframeClip.h"

namespace engine {

class KeyframeAnimation : public Cloneable<KeyframeAnimation> {
public:
    using Clips = std::map<std::string, KeyframeClip, std::less<>>;

    bool useUnscaledTime = false;
    // Called with the clip's name when a clip that does not loop reaches its end.
    std::function<void(const std::string& clip)> onComplete;

    void AddClip(KeyframeClip clip);
    // Adds the clips of a JSON resource; a missing or malformed one is logged and answers false.
    bool LoadClips(std::string_view resourcePath);
    bool HasClip(std::string_view name) const;
    const KeyframeClip* Clip(std::string_view name) const;

    // Starts the clip from time 0 (its first state applies at once); an unknown clip is logged and answers false.
    bool Play(std::string_view name, bool loop = false);
    // Stops where it is.
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return current_; }
    float Time() const { return time_; }
    // Moves the playing clip to `time` and applies it.
    void Seek(float time);

    void ReadFields(const FieldReader& fields);

    KeyframeAnimation() = default;
    // Callbacks are behaviour: a copy shares the clips but has no onComplete.
    KeyframeAnimation(const KeyframeAnimation& other);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ApplyAt(float time);
    Clips& MutableClips();

    std::shared_ptr<Clips> clips_;
    std::string current_;
    std::string autoPlay_;
    bool autoLoop_ = false;
    bool loop_ = false;
    bool playing_ = false;
    float time_ = 0;
    std::vector<NodeRef> targets_;
};

}  // namespace engine
