// The local wall clock a service reads its dates from, handed to it when it is
// built: the device's clock in the game, a fixed or stepped one under test.
#pragma once

#include <functional>

#include "core/util/DateTime.h"

using ServiceClock = std::function<Pavane::Quillet::Util::DateTime()>;

// The device's local clock, in whole seconds.
inline ServiceClock DeviceClock() {
    return [] { return Pavane::Quillet::Util::LocalNow(); };
}
