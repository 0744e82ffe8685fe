// One pooled coin (or gem) of the coin-fly effect: it pops in where it was
// placed, waits half a second, flies to the counter's icon with an in-back
// curve (later coins of a burst a little slower), and goes back to its pool
// 0.8 s after it arrives.
#pragma once

#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Vector.h"

class Gold : public engine::Cloneable<Gold> {
public:
    static constexpr float kWaitBeforeFlight = 0.5f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kFlightStepPerIndex = 0.05f;
    static constexpr float kReturnDelay = 0.8f;

    // World position the coin flies to.
    engine::Vec3 flyPos{};
    bool flyFlag = false;
    // Seconds since the flight was armed.
    float timer = 0;
    // Its number in the burst, 0 to 9.
    int index = 0;
    // The pool it came from: "Gold" or "Gem".
    std::string tag;
    engine::RoutineHandle returnTask;

    // Stores the values, restarts the timer and plays the pop-in.
    void initGold(const std::string& poolTag, int i, engine::Vec3 target);
    void fly();
    void SetFlyFlag(bool isFly) { flyFlag = isFly; }
    void SetIndex(int i) { index = i; }

    Gold() = default;
    // A clone starts idle: the pending return belongs to the original.
    Gold(const Gold& other);

protected:
    void OnUpdate() override;
    void OnDestroy() override;
};
