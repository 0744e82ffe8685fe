// What the remote-configuration service knows of its last fetch.
#pragma once

#include <chrono>

namespace platform {

enum class FetchStatus : int { Success = 0, Failure = 1, Pending = 2 };

enum class FetchFailureReason : int { Invalid = 0, Throttled = 1, Error = 2 };

struct FetchInfo {
    // Pending until a fetch has ended; also after a fetch that timed out.
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    // Meaningful after a failure only.
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Until then a fetch fails at once as throttled.
    std::chrono::system_clock::time_point throttledEndTime{};
    // When the last successful fetch ended.
    std::chrono::system_clock::time_point fetchTime{};
};

}  // namespace platform
