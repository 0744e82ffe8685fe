// The arithmetic every step of the record does on a balance, kept in one
// place so that no step pays or grants by a rule of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace balances {

inline int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A gain: a sum of 0 or less is 0, one beyond the int maximum is the maximum.
inline void Add(int& balance, int value) { balance = std::max(0, Saturate(std::int64_t(balance) + value)); }

// A spend that would end below 0 is refused: false, the balance as it was.
inline bool Spend(int& balance, int value) {
    const std::int64_t result = std::int64_t(balance) - value;
    if (result < 0) return false;
    balance = Saturate(result);
    return true;
}

}  // namespace balances
