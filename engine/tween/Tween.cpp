/*
 * Runs tweens and sequences from one shared list of roots. Creating either one registers a
 * TweenCore there, and the Tween and Sequence handles only change that shared core. Tweens::Update
 * adds the frame time to each active root and passes the total to Goto, which works out loop and
 * progress and calls the apply function; Finish ends a core and runs its callbacks. A tween added
 * to a sequence leaves the list and is from then on moved by the sequence's own Goto.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The time counts from the start of a sequence cycle. The callback may be null: the entry then
// only makes the sequence longer.
struct TimedCallback {
    float time;
    std::function<void()> callback;
};

// State of a plain tween or of a sequence, told apart by isSequence. Times are in seconds.
class TweenCore {
public:
    TweenTarget target;
    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    // Negative means endless; SetLoops stores -1 or a count of at least 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Cleared once, by Finish; Update then drops the core from the roots.
    bool active = true;
    // Set by Adopt and not cleared again, so a tween belongs to one sequence at most.
    bool inSequence = false;
    // Includes the delay, which Goto takes off again.
    float elapsed = 0;

    // Sequence content: children by start time, callbacks by time.
    bool isSequence = false;
    std::vector<std::pair<float, std::shared_ptr<TweenCore>>> children;
    std::vector<TimedCallback> callbacks;
    // Starts below zero so that a callback at time 0 still counts as not yet reached.
    float lastTime = -1;  // sequence time of the previous step, for callbacks
    int lastCycle = 0;

    // A target without a liveness test counts as alive for good.
    bool Alive() const { return !target.alive || target.alive(); }

    // A sequence has no stored duration: its cycle ends with the last child or callback. A child
    // starting at 1 with delay 0.5 and two loops of 2 seconds ends it at 5.5.
    float CycleLength() const {
        if (!isSequence) return duration;
        float end = 0;
        for (auto& [start, child] : children) end = std::max(end, start + child->Length());
        for (auto& cb : callbacks) end = std::max(end, cb.time);
        return end;
    }

    float Length() const {
        // Elapsed time never reaches infinity, so Update does not finish an endless tween by
        // itself.
        if (loops < 0) return std::numeric_limits<float>::infinity();
        return delay + CycleLength() * static_cast<float>(std::max(loops, 1));
    }

    // Puts the tween in the state it has `time` seconds after it started.
    void Goto(float time) {
        // Nothing is applied during the delay, so a start value read by the first apply is taken
        // after it.
        if (time < delay) return;
        float t = time - delay;
        float cycle = CycleLength();
        int loopCount = std::max(loops, 1);
        int index = 0;
        float local = 0;
        // A cycle without length cannot be divided by; it goes straight to the end of the last
        // loop.
        if (cycle <= 0) {
            index = loops < 0 ? 0 : loopCount - 1;
            local = cycle;
        } else {
            // With a cycle of 2, t = 5 gives index 2 and local 1, halfway through the third loop.
            index = static_cast<int>(std::floor(t / cycle));
            local = t - index * cycle;
            // The exact end would otherwise read as the start of one more loop: 3 loops of 2
            // seconds at t = 6 give index 3, put back to index 2 and local 2.
            if (loops >= 0 && index >= loopCount) {
                index = loopCount - 1;
                local = cycle;
            }
        }
        bool backwards = loopType == LoopType::Yoyo && (index % 2 == 1);
        if (isSequence) {
            GotoSequence(index, backwards ? cycle - local : local);
            return;
        }
        float progress = cycle <= 0 ? 1.0f : local / cycle;
        // Flipped before easing, so the way back retraces the same curve, and a yoyo with an even
        // loop count ends at its start.
        if (backwards) progress = 1 - progress;
        if (apply && Alive()) apply(Evaluate(ease, progress));
    }

    void GotoSequence(int cycleIndex, float local) {
        if (cycleIndex != lastCycle) {
            // A new loop: what was not yet reached in the last cycle is finished first.
            FireCallbacks(lastTime, std::numeric_limits<float>::infinity());
            lastCycle = cycleIndex;
            lastTime = -1;
        }
        for (auto& [start, child] : children) {
            // Time is capped at the child's length, so a finished child is set to its end again on
            // each later step. A child whose target died is skipped but still takes up its time.
            if (local >= start && child->Alive()) child->Goto(std::min(local - start, child->Length()));
        }
        // Runs after the children have moved, so a callback sees them where this step puts them.
        FireCallbacks(lastTime, local);
        lastTime = local;
    }

    void FireCallbacks(float after, float upTo) {
        for (auto& cb : callbacks) {
            // The range leaves out its start and includes its end, so steps that meet do not fire
            // a callback twice: one at 1.0 fires in the step from 0.9 to 1.1 and not in the next.
            if (cb.time > after && cb.time <= upTo && cb.callback) cb.callback();
        }
    }
};

namespace {

std::vector<std::shared_ptr<TweenCore>>& Roots() {
    static std::vector<std::shared_ptr<TweenCore>> roots;
    return roots;
}

// The core joins the roots at once, so it plays even if the caller keeps no handle. A negative
// duration becomes 0.
std::shared_ptr<TweenCore> NewCore(TweenTarget target, float duration, std::function<void(float)> apply) {
    auto core = std::make_shared<TweenCore>();
    core->target = std::move(target);
    core->duration = std::max(0.0f, duration);
    core->apply = std::move(apply);
    Roots().push_back(core);
    return core;
}

void Finish(TweenCore& core, bool complete) {
    if (!core.active) return;
    // Cleared before any callback runs, so a callback that kills this same tween returns at the
    // check above and nothing fires twice.
    core.active = false;
    for (auto& [start, child] : core.children) child->active = false;
    if (complete && core.Alive()) {
        // Lands on the exact end, however far the last frame overshot. An endless tween has no end
        // to jump to and stays where it is, though its onComplete still runs.
        if (core.loops >= 0) core.Goto(core.Length());
        if (core.onComplete) core.onComplete();
    }
    // Runs however the tween ended, also when its target is gone.
    if (core.onKill) core.onKill();
}

}  // namespace

// ---- Tween ------------------------------------------------------------------

Tween& Tween::SetDelay(float seconds) {
    // On an empty handle the setters do nothing. A negative delay counts as none.
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Zero and one both mean a single pass; any negative count means endless.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return core_ && core_->active; }
// One cycle only, without delay or loops.
float Tween::Duration() const { return core_ ? core_->CycleLength() : 0; }

void Tween::Kill(bool complete) {
    if (core_) Finish(*core_, complete);
}

void Tween::Complete() { Kill(true); }

// ---- Sequence ---------------------------------------------------------------

Sequence::Sequence() {
    // The empty target ties the sequence to no object until SetTarget is called.
    auto core = NewCore({}, 0, nullptr);
    core->isSequence = true;
    core->ease = Ease::Linear;
    tween_ = Tween(core);
}

namespace {
void Adopt(TweenCore& sequence, float start, const Tween& tween) {
    auto child = tween.Core();
    // An empty tween, or one already in a sequence, is ignored.
    if (!child || child->inSequence) return;
    child->inSequence = true;
    auto& roots = Roots();
    // Left among the roots, the child would be stepped twice, by Update and by the sequence.
    roots.erase(std::remove(roots.begin(), roots.end(), child), roots.end());
    if (child->loops < 0) child->loops = 1;  // an endless child would never let the sequence end
    sequence.children.emplace_back(start, child);
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
    auto& core = *tween_.Core();
    // Starts where the content ends now: after a child of 1 second, a tween of 2 seconds starts at
    // 1 and the cycle becomes 3.
    Adopt(core, core.CycleLength(), tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    Adopt(*tween_.Core(), std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& core = *tween_.Core();
    float end = core.CycleLength() + std::max(0.0f, seconds);
    // The empty entry holds the gap open: on a cycle of 2, an interval of 0.5 puts it at 2.5,
    // where the next Append starts.
    core.callbacks.push_back({end, nullptr});
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& core = *tween_.Core();
    core.callbacks.push_back({core.CycleLength(), std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    // A time past the current end makes the sequence longer.
    tween_.Core()->callbacks.push_back({std::max(0.0f, time), std::move(callback)});
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    tween_.SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUpdate(bool unscaledTime) {
    tween_.SetUpdate(unscaledTime);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    tween_.SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetTarget(TweenTarget target) {
    tween_.Core()->target = std::move(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    tween_.OnComplete(std::move(callback));
    return *this;
}

// ---- Tweens -----------------------------------------------------------------

Tween Tweens::Create(TweenTarget target, float duration, std::function<void(float)> apply) {
    return Tween(NewCore(std::move(target), duration, std::move(apply)));
}

Tween Tweens::Value(TweenTarget target, float from, float to, float duration, std::function<void(float)> setter) {
    // The setter is called unchecked, so it must not be empty.
    return Create(std::move(target), duration,
                  [from, to, setter = std::move(setter)](float p) { setter(from + (to - from) * p); });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    // Callbacks may add or kill tweens: step a snapshot, new ones start next frame.
    auto snapshot = Roots();
    for (auto& core : snapshot) {
        // An earlier callback in this pass may have killed it while the snapshot still holds it.
        if (!core->active) continue;
        if (!core->Alive()) {
            // Ends without a jump or onComplete, since there is nothing left to write to.
            Finish(*core, false);
            continue;
        }
        core->elapsed += core->unscaled ? unscaledDeltaTime : deltaTime;
        float length = core->Length();
        if (core->elapsed >= length) {
            Finish(*core, true);
        } else {
            core->Goto(core->elapsed);
        }
    }
    auto& roots = Roots();
    // Removed only after the loop, from the live list, which also holds the tweens that callbacks
    // added.
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](auto& c) { return !c->active; }), roots.end());
}

int Tweens::Kill(const void* targetKey, bool complete) {
    int killed = 0;
    auto snapshot = Roots();
    for (auto& core : snapshot) {
        // A null key matches nothing. Only roots are searched, so a sequence is found by its own
        // target, not by those of its children.
        if (core->active && core->target.key == targetKey && targetKey) {
            Finish(*core, complete);
            ++killed;
        }
    }
    return killed;
}

void Tweens::KillAll() {
    auto snapshot = Roots();
    // Nothing jumps to its end and onComplete is not called, but onKill is.
    for (auto& core : snapshot) Finish(*core, false);
    Roots().clear();
}

int Tweens::ActiveCount() {
    // A sequence counts as one, whatever it contains. Killed cores stay listed until the next
    // Update, hence the check.
    return static_cast<int>(std::count_if(Roots().begin(), Roots().end(), [](auto& c) { return c->active; }));
}

int Tweens::ActiveCount(const void* targetKey) {
    return static_cast<int>(std::count_if(Roots().begin(), Roots().end(),
                                          [&](auto& c) { return c->active && c->target.key == targetKey; }));
}

}  // namespace engine
