// A play counter kept in a store: a stored count below 0 reads as 0, and
// counting up stops at the int maximum rather than wrapping.
#pragma once

#include <algorithm>
#include <climits>
#include <string>

#include "services/common/ServiceStore.h"

struct PlayCount {
    static int Stored(const ServiceStore& store, const std::string& key) {
        return std::max(0, store.GetInt(key, 0));
    }

    // The count after one more, stored.
    static int Up(ServiceStore& store, const std::string& key) {
        const int stored = Stored(store, key);
        const int n = stored < INT_MAX ? stored + 1 : stored;
        store.SetInt(key, n);
        return n;
    }
};
