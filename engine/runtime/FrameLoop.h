// One frame: begin the frame's time, then every phase in order, each running
// its hooks in the order they were added. A hook added or removed during a
// frame takes effect from the next pass over its phase. A hook that throws is
// logged and the frame goes on.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/FramePhase.h"

namespace engine {

class FrameTime;

class FrameLoop {
public:
    using Hook = std::function<void()>;

    // Keeps a hook in its phase for as long as it lives; may outlive the loop.
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&&) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration() { Reset(); }
        void Reset();
        explicit operator bool() const { return !entry_.expired(); }

    private:
        friend class FrameLoop;
        struct Entry;
        explicit Registration(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
        std::weak_ptr<Entry> entry_;
    };

    explicit FrameLoop(FrameTime& time);

    [[nodiscard]] Registration Add(FramePhase phase, std::string name, Hook hook);

    // Runs one frame.
    void RunFrame();
    bool InFrame() const { return current_.has_value(); }
    // The phase running now; empty between frames.
    std::optional<FramePhase> CurrentPhase() const { return current_; }

private:
    FrameTime& time_;
    std::array<std::vector<std::shared_ptr<Registration::Entry>>, kFramePhaseCount> phases_;
    std::optional<FramePhase> current_;
};

}  // namespace engine
