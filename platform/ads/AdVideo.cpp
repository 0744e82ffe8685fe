#include "platform/ads/AdVideo.h"

#include "engine/base/Log.h"

namespace platform {
namespace {
AdVideoPlayer::Player& Current() {
    static AdVideoPlayer::Player player;
    return player;
}
}  // namespace

void AdVideoPlayer::Set(Player player) { Current() = std::move(player); }

bool AdVideoPlayer::Play(const AdVideoRequest& request) {
    // A copy, so a player that replaces itself runs to its end.
    auto player = Current();
    if (!player) {
        engine::LogError("Ads: no video player is set; the video cannot be shown");
        return false;
    }
    return player(request);
}

}  // namespace platform
