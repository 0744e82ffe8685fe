/*
 * Trims the glibc heap on request, or once a gatherer's count of freed bytes reaches its
 * threshold.
 */
#include "engine/base/FreedMemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemoryGatherer::ReturnIfGathered() {
    if (gathered_ < threshold_) return;
    // Counting restarts from zero, so the next trim needs a full threshold again.
    gathered_ = 0;
    ReturnFreedMemory();
}

}  // namespace engine
