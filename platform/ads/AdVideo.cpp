#include "platform/ads/AdVideo.h"

#include "engine/base/Log.h"

namespace platform {

void AdVideoPlayer::Set(Player player) { Live().player_ = std::move(player); }

bool AdVideoPlayer::Play(const AdVideoRequest& request) {
    // A copy, so a player that replaces itself runs to its end.
    auto player = Live().player_;
    if (!player) {
        engine::LogError("Ads: no video player is set; the video cannot be shown");
        return false;
    }
    return player(request);
}

}  // namespace platform
