// The game screen's two countdowns. The level countdown on the top bar is
// shown but runs only after a revive; the bomb's countdown always runs while
// its tile stands, also behind a pop-up, counting the board's bomb seconds
// down frame by frame, storing them about once a second and reporting the
// loss when they run out.
#pragma once

#include <utility>

#include "core/base/Signal.h"
#include "core/data/CurrentLevel.h"
#include "engine/scene/Handle.h"
#include "play/game/ScreenParts.h"

class TextTimer;

namespace play {

class BoardController;

class LevelTimer {
public:
    LevelTimer(ScreenParts parts, BoardController& board) : parts_(std::move(parts)), board_(board) {}

    // ---- what the timer announces ----
    // The level countdown ran out.
    Pavane::Quillet::Base::Signal<> timeUp;
    // The level countdown's whole seconds left, as the label updates.
    Pavane::Quillet::Base::Signal<int> secondsLeft;
    // The bomb's whole seconds left, about once a second.
    Pavane::Quillet::Base::Signal<int> bombSeconds;

    // Puts the countdown on the top bar's time label.
    void Attach();
    // The level's seconds left: the stored ones of `level` when it is resumed,
    // else `configSeconds` (written to `level`); shown, not running.
    void InitTime(CurrentLevel& level, int configSeconds);
    // Levels play without a running countdown: this leaves it as it is.
    void StartTiming(bool on);
    void Stop();
    // The revive: the countdown runs from `seconds`; false without a countdown label.
    bool StartAddTime(int seconds);
    // Whole seconds left on the level countdown.
    int SecondsLeft() const;

    // The bomb's start, once the board is built.
    void ResetBomb();
    // One frame of `seconds`.
    void Tick(float seconds);
    // The bomb ran out: the game screen hears TIME_OUT.
    void SendGameOverMessage();

private:
    ScreenParts parts_;
    BoardController& board_;
    LifeToken life_;
    engine::Handle<TextTimer> textTimer_;
    bool IsTiming = false;
    // The bomb's seconds when they were last stored.
    float lastSec_ = 0;
};

}  // namespace play
