// Tweens and sequences, stepped once per frame by the tween phase of the loop.
// A tween belongs to a target: it is killed with it (the lifetime check runs
// before every step, so nothing is ever applied to a dead node), and all tweens
// of a target can be killed at once. Handles are weak: a finished or killed
// tween reads as not active.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenCore;

class Tween {
public:
    Tween() = default;

    // Builders; each returns the same tween.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // -1 = endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    bool IsActive() const;
    float Duration() const;
    void Kill(bool complete = false);
    // Jumps to the end: applies the final value and runs the completion.
    void Complete();

    const std::shared_ptr<TweenCore>& Core() const { return core_; }
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

private:
    std::shared_ptr<TweenCore> core_;
};

// A target key plus a liveness check; the tween dies silently when `alive` turns false.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;
};

class Sequence {
public:
    Sequence();
    // Adds after everything so far.
    Sequence& Append(Tween tween);
    // Starts at `time` from the sequence start.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& SetDelay(float seconds);
    Sequence& SetTarget(TweenTarget target);
    Sequence& OnComplete(std::function<void()> callback);

    Tween AsTween() const { return tween_; }
    bool IsActive() const { return tween_.IsActive(); }
    void Kill(bool complete = false) { tween_.Kill(complete); }

private:
    Tween tween_;
};

class Tweens {
public:
    // A tween over `duration` seconds calling `apply` with the eased progress.
    // `apply` gets raw eased progress (0..1, beyond for back curves); the
    // caller maps it to its value range.
    static Tween Create(TweenTarget target, float duration, std::function<void(float)> apply);
    // A tween that interpolates `from` -> `to` and hands each value to `setter`.
    static Tween Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> setter);

    // Steps every running tween; the loop calls it once per frame.
    static void Update(float deltaTime, float unscaledDeltaTime);
    static int Kill(const void* targetKey, bool complete = false);
    static void KillAll();
    static int ActiveCount();
    static int ActiveCount(const void* targetKey);
};

}  // namespace engine
