/*
 * Plays one ad and passes the player's reports on as deferred display events. PlayAd moves the
 * caller's events into a state shared by the player's callbacks, which keeps it alive after PlayAd
 * returns. The flags in it keep the order: a reward needs an ad that was shown and not yet closed,
 * and a close and a failure exclude each other.
 */
#include "platform/ads/AdDisplay.h"

#include <memory>

#include "platform/ads/AdClock.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdVideo.h"

namespace platform {
namespace {

struct Shared {
    AdDisplayEvents events;
    bool shown = false, completed = false, closed = false, failed = false;
};

// Events reach the network in the frame after the player reported them, as a
// vendor SDK's would, never inside the call that caused them.
void Raise(std::function<void()> event) {
    if (event) After(0, std::move(event));
}

}  // namespace

void PlayAd(const AdFill& fill, AdDisplayEvents events) {
    auto shared = std::make_shared<Shared>();
    shared->events = std::move(events);
    AdVideoRequest request;
    request.network = fill.network;
    request.seconds = fill.videoSeconds;
    request.onShown = [shared] {
        if (shared->shown || shared->closed || shared->failed) return;
        shared->shown = true;
        Raise(shared->events.displayed);
    };
    request.onClicked = [shared] {
        if (shared->shown && !shared->closed) Raise(shared->events.clicked);
    };
    request.onCompleted = [shared] {
        if (!shared->shown || shared->completed || shared->closed) return;
        shared->completed = true;
        Raise(shared->events.rewarded);
    };
    request.onFailed = [shared](const std::string& error) {
        // A failure counts only before the ad is shown; after that the display ends through
        // onClosed.
        if (shared->shown || shared->closed || shared->failed) return;
        shared->failed = true;
        // The callback and the text are copied, because the error reference may not outlive this
        // call and the event runs a frame later.
        if (auto failed = shared->events.failed) Raise([failed, error] { failed(error); });
    };
    request.onClosed = [shared] {
        if (shared->closed || shared->failed) return;
        shared->closed = true;
        Raise(shared->events.hidden);
    };
    // Goes through the request's own onFailed, so this failure sets the same flag and is deferred
    // like one from the player.
    if (AdNetworkSettings::Read().failDisplays) {
        request.onFailed("displays are switched off (ads.fail_displays)");
        return;
    }
    // If the player has already reported a failure itself, the flag drops this second one.
    if (!AdVideoPlayer::Play(request)) request.onFailed("the video could not be shown");
}

}  // namespace platform
