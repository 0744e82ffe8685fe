/*
 * Keeps named, typed parameters in one map, plus a state name with a play counter. The setters
 * create or replace entries, the getters share one typed lookup, and a trigger stays set until it
 * is consumed, reset or overwritten.
 */
#include "engine/ui/Animator.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

// A missing name returns T{} without a log, so readers may ask before anything was set. A value of
// another type is not converted: an int 3 read as a float logs a warning and gives 0.
template <class T>
T Animator::Read(std::string_view name, const char* kind) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return T{};
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    LogWarning("Animator parameter \"" + std::string(name) + "\" is not " + kind);
    return T{};
}

// Replaces the whole variant, so setting an existing name with another setter also changes its
// type, and getters of the old type then warn.
void Animator::SetInteger(std::string_view name, int value) { parameters_.insert_or_assign(std::string(name), value); }
void Animator::SetBool(std::string_view name, bool value) { parameters_.insert_or_assign(std::string(name), value); }
void Animator::SetFloat(std::string_view name, float value) { parameters_.insert_or_assign(std::string(name), value); }
void Animator::SetTrigger(std::string_view name) { parameters_.insert_or_assign(std::string(name), Trigger{true}); }
void Animator::ResetTrigger(std::string_view name) { parameters_.insert_or_assign(std::string(name), Trigger{false}); }

int Animator::GetInteger(std::string_view name) const { return Read<int>(name, "an integer"); }
bool Animator::GetBool(std::string_view name) const { return Read<bool>(name, "a bool"); }
float Animator::GetFloat(std::string_view name) const { return Read<float>(name, "a float"); }
bool Animator::IsTriggerSet(std::string_view name) const { return Read<Trigger>(name, "a trigger").set; }

bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    auto* trigger = std::get_if<Trigger>(&it->second);
    if (!trigger) {
        LogWarning("Animator parameter \"" + std::string(name) + "\" is not a trigger");
        return false;
    }
    // Returns the old flag and clears it in one step, so two readers in the same frame can't both
    // act on one trigger.
    return std::exchange(trigger->set, false);
}

bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

void Animator::Play(std::string state) {
    state_ = std::move(state);
    // Counts even when the name is unchanged, which is how a reader notices a restart.
    ++playCount_;
}

void Animator::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "state", "parameters", "triggers"});
    // Sets the name directly, so a state loaded from data does not raise the play count.
    state_ = f.String("state", "");
    if (const auto* params = f.Raw("parameters")) {
        if (!params->is_object()) f.Fail("parameters", "expected an object of name: value");
        for (const auto& [name, value] : params->items()) {
            // The order matters, since integers also pass is_number: 2 is stored as an int, 2.5 as
            // a float.
            if (value.is_boolean()) parameters_[name] = value.get<bool>();
            else if (value.is_number_integer()) parameters_[name] = value.get<int>();
            else if (value.is_number()) parameters_[name] = value.get<float>();
            else f.Fail("parameters", "parameter \"" + name + "\" must be a bool, an integer or a number");
        }
    }
    if (const auto* triggers = f.Raw("triggers")) {
        if (!triggers->is_array()) f.Fail("triggers", "expected an array of names");
        for (const auto& name : *triggers) {
            if (!name.is_string()) f.Fail("triggers", "expected an array of names");
            // Triggers start unset. They are read after the parameters, so a name found in both
            // ends up as a trigger.
            parameters_[name.get<std::string>()] = Trigger{};
        }
    }
}

}  // namespace engine
