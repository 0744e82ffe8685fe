// Animation parameters and a current state name for the code that animates a
// node (keyframe clips, tweens, screen code): integers, bools, floats and
// triggers, set by the game and read by that code. There is no state machine:
// Play names the state, and whoever animates reads it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

namespace engine {

class Animator : public Cloneable<Animator> {
public:
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // A missing parameter reads as 0 / false; one of another type is logged and reads the same.
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    // Reads a trigger and clears it: the reader that acts on it consumes it.
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    const std::string& CurrentState() const { return state_; }
    // Times Play was called: a reader sees a replay of the same state.
    int PlayCount() const { return playCount_; }
    void Play(std::string state);

    void ReadFields(const FieldReader& fields);

private:
    struct Trigger {
        bool set = false;
    };
    using Value = std::variant<int, bool, float, Trigger>;

    template <class T>
    T Read(std::string_view name, const char* kind) const;

    std::map<std::string, Value, std::less<>> parameters_;
    std::string state_;
    int playCount_ = 0;
};

}  // namespace engine
