// Work of the asset-package manager cut into small steps and run from the
// per-frame Update() within a time budget, so hashing and loading bundles
// never stalls a frame. Steps take turns; each Update runs at least one.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

class OperationQueue {
public:
    // Runs one slice of work; answers true when the operation is finished.
    using Step = std::function<bool()>;

    void Add(Step step);
    // A one-shot action (a completion callback) run by the next Update.
    void Post(std::function<void()> action);

    void SetBudget(std::chrono::microseconds budget) { budget_ = budget; }
    std::chrono::microseconds Budget() const { return budget_; }

    void Update();
    std::size_t Pending() const { return steps_.size(); }
    void Clear() { steps_.clear(); }

private:
    std::deque<Step> steps_;
    std::chrono::microseconds budget_ = std::chrono::milliseconds(30);
};

}  // namespace engine
