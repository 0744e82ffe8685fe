// The game screen's two countdowns. The level countdown on the top bar is
// shown but runs only after a revive; the bomb's countdown always runs while
// its tile stands, also behind a pop-up, counting the board's bomb seconds
// down frame by frame, storing them about once a second and reporting the
// loss when they run out.
#pragma once

#include "engine/scene/Handle.h"

class TextTimer;

namespace play {

class GameUI;

class LevelTimer {
public:
    explicit LevelTimer(GameUI& ui) : ui_(ui) {}

    // Puts the countdown on the top bar's time label.
    void Attach();
    // The level's seconds left: the stored ones when the level is resumed, else
    // the configuration's; shown, not running.
    void InitTime();
    // Levels play without a running countdown: this leaves it as it is.
    void StartTiming(bool on);
    void Stop();
    // The revive: the countdown runs from `seconds`, and the level keeps its seconds left.
    void StartAddTime(int seconds);
    // Whole seconds left on the level countdown.
    int SecondsLeft() const;

    // The bomb's start, once the board is built.
    void ResetBomb();
    // One frame of `seconds`.
    void Tick(float seconds);
    // The bomb ran out: the game screen hears TIME_OUT.
    void SendGameOverMessage();

private:
    GameUI& ui_;
    engine::Handle<TextTimer> textTimer_;
    bool IsTiming = false;
    // The bomb's seconds when they were last stored.
    float lastSec_ = 0;
};

}  // namespace play
