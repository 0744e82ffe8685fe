// The tests' door to the record: a fixture sets up a player as it needs one,
// which the game itself may only do through the save model's steps.
#pragma once

#include "core/data/SaveModel.h"

struct SaveModelTestAccess {
    // The record to set up, made when there is none.
    static Save& Player() { return SaveModel::Player(); }
    static std::optional<Save>& Slot() { return SaveModel::player; }
};

// The record a test may change directly.
inline Save& TestPlayer() { return SaveModelTestAccess::Player(); }
