// A play counter kept in the preferences: a stored count below 0 reads as 0,
// and counting up stops at the int maximum rather than wrapping.
#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "engine/storage/Prefs.h"

struct PlayCount {
    static int Stored(const std::string& key) { return std::max(0, engine::Prefs::GetInt(key, 0)); }

    // The count after one more, stored.
    static int Up(const std::string& key) {
        const int stored = Stored(key);
        const int n = stored < INT_MAX ? stored + 1 : stored;
        engine::Prefs::SetInt(key, n);
        return n;
    }
};
