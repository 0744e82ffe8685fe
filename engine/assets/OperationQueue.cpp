// Round-robin steps under a time budget.
#include "engine/assets/OperationQueue.h"

#include "engine/base/Log.h"

namespace engine {

void OperationQueue::Add(Step step) { steps_.push_back(std::move(step)); }

void OperationQueue::Post(std::function<void()> action) {
    Add([action = std::move(action)] {
        action();
        return true;
    });
}

void OperationQueue::Update() {
    const auto start = std::chrono::steady_clock::now();
    // Steps added while running wait for the next Update unless time is left.
    do {
        if (steps_.empty()) return;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        bool done = true;
        try {
            done = step();
        } catch (const std::exception& e) {
            LogError(std::string("Asset operation failed: ") + e.what());
        }
        if (!done) steps_.push_back(std::move(step));
    } while (std::chrono::steady_clock::now() - start < budget_);
}

}  // namespace engine
