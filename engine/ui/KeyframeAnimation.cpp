/*
 * Resolves a clip's track paths to nodes once, when it starts, then applies the tracks to those
 * nodes as frame time accumulates. Play fills targets_ in track order, and ApplyAt pairs the two
 * lists by index, so they must keep the same order. The clip itself is looked up by name whenever
 * it is needed, so no pointer into the map outlives a change to it. Clips enter through AddClip,
 * whether they come from the template, a resource or code.
 */
#include "engine/ui/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateError.h"
#include "engine/storage/Resources.h"

namespace engine {

// Playback state and targets_ are left out because they belong to the other node; the copy starts
// idle and finds its own nodes in Play.
KeyframeAnimation::KeyframeAnimation(const KeyframeAnimation& other)
    : Cloneable<KeyframeAnimation>(other),
      useUnscaledTime(other.useUnscaledTime),
      clips_(other.clips_),
      autoPlay_(other.autoPlay_),
      autoLoop_(other.autoLoop_) {}

KeyframeAnimation::Clips& KeyframeAnimation::MutableClips() {
    // Copies share their clips until one of them changes its own.
    if (!clips_) clips_ = std::make_shared<Clips>();
    else if (clips_.use_count() > 1) clips_ = std::make_shared<Clips>(*clips_);
    return *clips_;
}

// Replaces a clip of the same name. The name is copied first because the clip is moved away in the
// same call that uses it as the key.
void KeyframeAnimation::AddClip(KeyframeClip clip) {
    std::string name = clip.name;
    MutableClips().insert_or_assign(std::move(name), std::move(clip));
}

bool KeyframeAnimation::LoadClips(std::string_view resourcePath) {
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        LogError("Keyframe clips not found: " + std::string(resourcePath));
        return false;
    }
    try {
        // The whole resource is parsed before the first AddClip, so a rejected one adds no clips
        // at all.
        auto clips = KeyframeClip::ParseAll(*json, std::string(resourcePath), "");
        for (auto& [name, clip] : clips) AddClip(std::move(clip));
    } catch (const TemplateError& e) {
        LogError(std::string("Keyframe clips rejected: ") + e.what());
        return false;
    }
    return true;
}

bool KeyframeAnimation::HasClip(std::string_view name) const { return Clip(name) != nullptr; }

const KeyframeClip* KeyframeAnimation::Clip(std::string_view name) const {
    if (!clips_) return nullptr;
    auto it = clips_->find(name);
    return it == clips_->end() ? nullptr : &it->second;
}

bool KeyframeAnimation::Play(std::string_view name, bool loop) {
    const KeyframeClip* clip = Clip(name);
    if (!clip) {
        LogWarning("KeyframeAnimation on \"" + GetNode().Name() + "\" has no clip \"" + std::string(name) + "\"");
        return false;
    }
    targets_.clear();
    for (const auto& track : clip->tracks) {
        Node* target = GetNode().Find(track.path);
        if (!target) LogWarning("Keyframe clip \"" + clip->name + "\" names a missing node \"" + track.path + "\"");
        // A missing node still takes its slot, empty, so later tracks keep their index.
        targets_.emplace_back(target);
    }
    current_ = clip->name;
    loop_ = loop;
    playing_ = true;
    time_ = 0;
    ApplyAt(0);
    return true;
}

void KeyframeAnimation::Stop() { playing_ = false; }

void KeyframeAnimation::Seek(float time) {
    if (!playing_) return;
    time_ = std::max(0.0f, time);
    ApplyAt(time_);
}

void KeyframeAnimation::ApplyAt(float time) {
    const KeyframeClip* clip = Clip(current_);
    if (!clip) return;
    // Both sizes are checked because AddClip can replace the playing clip by one with more tracks
    // than targets_ has.
    for (std::size_t i = 0; i < clip->tracks.size() && i < targets_.size(); ++i) {
        if (Node* target = targets_[i].Get()) KeyframeClip::Apply(clip->tracks[i], *target, time);
    }
}

void KeyframeAnimation::OnStart() {
    if (!autoPlay_.empty()) Play(autoPlay_, autoLoop_);
}

void KeyframeAnimation::OnUpdate() {
    if (!playing_) return;
    const KeyframeClip* clip = Clip(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    auto& clock = Engine::Get().Time();
    time_ += static_cast<float>(useUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    if (loop_ && clip->length > 0) {
        // time_ keeps growing and only the applied time wraps: 2.25 s into a clip of length 1
        // shows 0.25. A looping clip of length 0 skips this branch, as fmod by zero has no value,
        // and ends like one that does not loop.
        ApplyAt(std::fmod(time_, clip->length));
        return;
    }
    if (time_ < clip->length) {
        ApplyAt(time_);
        return;
    }
    ApplyAt(clip->length);
    playing_ = false;
    // The name and the callback are copied, and playing_ cleared, before the call, so the callback
    // may start another clip or replace onComplete.
    std::string finished = current_;
    auto callback = onComplete;
    if (callback) callback(finished);
}

void KeyframeAnimation::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "clips", "resource", "play", "loop", "unscaledTime"});
    if (const auto* clips = f.Raw("clips")) {
        for (auto& [name, clip] : KeyframeClip::ParseAll(*clips, f.File(), f.PathOf("clips"))) AddClip(std::move(clip));
    }
    // Read after the inline clips, so a resource clip replaces an inline one of the same name. A
    // bad resource is only logged, while a bad inline clip throws.
    if (f.Has("resource")) LoadClips(f.String("resource", ""));
    autoPlay_ = f.String("play", "");
    autoLoop_ = f.Bool("loop", false);
    useUnscaledTime = f.Bool("unscaledTime", false);
}

}  // namespace engine
