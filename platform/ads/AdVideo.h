// The stand-in for a network's full-screen video: the networks hand a request
// to the player the game sets (a pop-up with a countdown), which reports back
// through the request's callbacks: shown, then any clicks, completed when the
// countdown reaches zero (the reward is earned), closed when the player
// dismisses it; or failed, instead of all of them, when it cannot be shown.
//
// One object per run, built and owned by the start-up, holds the player; the
// static operations are its doors.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ServiceObject.h"

namespace platform {

struct AdVideoRequest {
    // The ad source, shown on the stand-in.
    std::string network;
    double seconds = 5;
    std::function<void()> onShown;
    std::function<void()> onClicked;
    std::function<void()> onCompleted;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailed;
};

class AdVideoPlayer : public engine::ServiceObject<AdVideoPlayer> {
public:
    AdVideoPlayer() = default;

    // Answers whether the video opened.
    using Player = std::function<bool(const AdVideoRequest&)>;

    static void Set(Player player);
    // False when no player is set or it could not open the video.
    static bool Play(const AdVideoRequest& request);

private:
    Player player_;
};

}  // namespace platform
