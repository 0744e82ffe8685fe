// Completion of an asynchronous scene load.
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void AsyncOperation::Finish(float progress, std::string error) {
    progress_ = progress;
    error_ = std::move(error);
    done_ = true;
    // done_ is already set, so a callback that registers another has it run at once. Moving the
    // list out keeps this loop independent of callbacks_.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

}  // namespace engine
