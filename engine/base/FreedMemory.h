// Memory the process freed, handed back to the system. The C allocator keeps
// freed heap pages for later allocations; after a burst of large buffers (the
// resized copies of a pop-up's tween, a screen's pictures) the process would
// stay at its peak for the rest of the session.
#pragma once

#include <cstddef>

namespace engine {

// Returns the free pages the allocator holds to the system; does nothing where it cannot.
void ReturnFreedMemory();

// Counts freed bytes, and returns them to the system when asked once
// `threshold` of them have gathered: a caller asks where a pause does no harm
// (between frames), not at each free.
class FreedMemoryGatherer {
public:
    explicit FreedMemoryGatherer(std::size_t threshold) : threshold_(threshold) {}
    void Freed(std::size_t bytes) { gathered_ += bytes; }
    void ReturnIfGathered();

private:
    std::size_t threshold_;
    std::size_t gathered_ = 0;
};

}  // namespace engine
