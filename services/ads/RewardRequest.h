// One rewarded request of a screen, from the ask to its one answer. While it
// is pending, the hub serves no other.
#pragma once

#include <functional>
#include <memory>

class RewardRequest {
public:
    using Callback = std::function<void(bool watched)>;

    explicit RewardRequest(Callback callBack) : callBack_(std::move(callBack)) {}

    // Makes a request the pending one.
    static std::shared_ptr<RewardRequest> Start(Callback callBack) {
        auto request = std::make_shared<RewardRequest>(std::move(callBack));
        Current() = request;
        return request;
    }
    static std::shared_ptr<RewardRequest> Pending() { return Current(); }
    static void Forget() { Current().reset(); }

    // The one answer; later ones are ignored.
    void Answer(bool watched) {
        if (!End()) return;
        if (callBack_) {
            Callback callBack = std::move(callBack_);
            callBack_ = nullptr;
            callBack(watched);
        }
    }
    // Ends it without an answer: the screen that asked is gone.
    void Abandon() {
        if (End()) callBack_ = nullptr;
    }
    bool Ended() const { return ended_; }

private:
    bool End() {
        if (ended_) return false;
        ended_ = true;
        if (Current().get() == this) Current().reset();
        return true;
    }
    static std::shared_ptr<RewardRequest>& Current() {
        static std::shared_ptr<RewardRequest> current;
        return current;
    }

    Callback callBack_;
    bool ended_ = false;
};
