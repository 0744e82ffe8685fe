// The mobile-ads stand-in: its start, the loads in flight, and one ad's display.
#include "platform/ads/MobileAdsSdk.h"

#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "platform/ads/AdClock.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdFillSource.h"

namespace platform::mobileads {
namespace {

constexpr const char* kAdapterName = "SimulatedAdapter";

struct State {
    bool initialising = false;
    bool initialised = false;
    bool mainThreadEvents = false;
    RequestConfiguration configuration;
    // One ticket for each load awaiting its answer. Tickets are not keyed by unit, so several
    // loads of the same unit can run side by side, each ending in its own ad object.
    std::set<std::shared_ptr<void>> loads;
};

}  // namespace

struct MobileAds::Data : State {};

namespace {

State& S() { return MobileAds::Held(); }

}  // namespace

MobileAds::MobileAds() : data_(std::make_unique<Data>()) {}
MobileAds::~MobileAds() = default;

MobileAds::Data& MobileAds::Held() { return *Live().data_; }

namespace {

// Runs `action` on a later frame while the SDK that scheduled it is still the
// live one, not reset since; after shut-down it does nothing.
void Later(std::function<void()> action) {
    // Read now, while the caller's SDK is live, and compared when the action runs. A Reset in
    // between therefore drops the action without calling it.
    const unsigned generation = MobileAds::Live().Generation();
    After(0, [generation, action = std::move(action)] {
        if (MobileAds::IsLive(generation)) action();
    });
}

}  // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    State& s = S();
    if (s.initialising || s.initialised) return;
    // Guards the frames before the start completes: a second call returns early, and the handler
    // passed to it is dropped, not queued.
    s.initialising = true;
    Later([onInitialized = std::move(onInitialized)] {
        S().initialising = false;
        S().initialised = true;
        InitializationStatus status;
        status.AdapterStatusMap[kAdapterName] = {AdapterStatus::State::Ready, "Ready"};
        if (onInitialized) onInitialized(status);
    });
}

bool MobileAds::IsInitialized() { return S().initialised; }
void MobileAds::RaiseAdEventsOnMainThread(bool value) { S().mainThreadEvents = value; }
bool MobileAds::RaisesAdEventsOnMainThread() { return S().mainThreadEvents; }
void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    S().configuration = std::move(configuration);
}
const RequestConfiguration& MobileAds::GetRequestConfiguration() { return S().configuration; }
void MobileAds::RunOnNextUpdate(std::function<void()> action) { Later(std::move(action)); }

void MobileAds::OpenAdInspector(std::function<void(std::optional<AdError> error)> onClosed) {
    // Captured once so that the logged state and the later answer agree, even if the SDK finishes
    // starting between this call and the callback.
    const bool started = S().initialised;
    engine::LogInfo(std::string("Ad inspector: SDK ") + (started ? "started" : "not started") + ", " +
                    std::to_string(S().configuration.TestDeviceIds.size()) + " test devices");
    Later([started, onClosed = std::move(onClosed)] {
        if (!onClosed) return;
        if (started) {
            onClosed(std::nullopt);
        } else {
            onClosed(AdError{kInspectorErrorNotInitialised, "The ad inspector needs a started SDK"});
        }
    });
}

void MobileAds::Reset() {
    S() = State{};
    // Clearing the state is not enough, since ads already handed out live on with their owners.
    // The new generation makes CanShowAd false for them and stops their remaining events, along
    // with actions queued through Later.
    Live().NewGeneration();
}

// ---- one rewarded ad ----

RewardedAd::RewardedAd(std::string unit, AdFill fill, unsigned generation)
    : unit_(std::move(unit)), fill_(std::move(fill)), generation_(generation) {
    // Reads the member, not the parameter, which has been moved from by now. A fill from "Pangle"
    // gives the instance name "Pangle (rewarded)".
    response_.AdSourceName = fill_.network;
    response_.AdSourceInstanceName = fill_.network + " (rewarded)";
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
    if (!S().initialised) {
        Later([done] { done(nullptr, AdError{kErrorNotInitialised, "the SDK has not started"}); });
        return;
    }
    const unsigned generation = MobileAds::Live().Generation();
    // The callback has to name its own ticket, which exists only after Request returns. The shared
    // box is captured empty and filled by the assignment; this works because Request never answers
    // inside the call.
    auto ticket = std::make_shared<std::shared_ptr<void>>();
    *ticket = AdFillSource::Request("admob", adUnitId, "REWARDED",
                                    [ticket, adUnitId, generation, done](const AdFill* fill,
                                                                         const std::string& error) {
        // An answer from before a Reset ends here with neither an ad nor an error, and leaves the
        // new state's loads untouched.
        if (!MobileAds::IsLive(generation)) return;
        // Removed before `done` runs, so a callback that starts another load finds this one
        // already finished.
        S().loads.erase(*ticket);
        if (!fill) {
            done(nullptr, AdError{kErrorNoFill, error});
            return;
        }
        done(std::make_shared<RewardedAd>(adUnitId, *fill, generation), std::nullopt);
    });
    S().loads.insert(*ticket);
}

// The generation is tested before the state is read, so an ad that outlived its SDK is refused
// even when a newer SDK has started.
bool RewardedAd::CanShowAd() const { return !used_ && MobileAds::IsLive(generation_) && S().initialised; }

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    // The events hold the ad weakly, so a display does not keep it alive. The caller must own it
    // through a shared_ptr until the video closes; if the last owner lets go earlier, the
    // remaining events are dropped, the reward included.
    std::weak_ptr<RewardedAd> weak = weak_from_this();
    auto on = [weak](auto what) {
        return [weak, what] {
            // The lock keeps the ad alive for the length of the handler, even if the handler
            // releases the last other reference.
            auto self = weak.lock();
            if (self && MobileAds::IsLive(self->generation_)) what(*self);
        };
    };
    if (!CanShowAd()) {
        const AdError error{kErrorAlreadyUsed, used_ ? "the ad was shown already" : "the ad is not ready"};
        Later(on([error](RewardedAd& ad) {
            if (auto handler = ad.OnAdFullScreenContentFailed) handler(error);
        }));
        return;
    }
    // Set before the display starts and not cleared again, so a display that fails uses the ad up
    // too and a new one must be loaded.
    used_ = true;
    const Reward reward{"Reward", 1};
    // Converts to micro-units: 0.012 becomes 12000. Rounding matters because the product can land
    // just below a whole number, where a plain cast would lose one unit.
    const AdValue paid{fill_.currency, std::llround(fill_.revenue * 1'000'000.0)};
    AdDisplayEvents events;
    events.displayed = on([paid](RewardedAd& ad) {
        if (auto handler = ad.OnAdFullScreenContentOpened) handler();
        if (auto handler = ad.OnAdImpressionRecorded) handler();
        if (auto handler = ad.OnAdPaid) handler(paid);
    });
    events.clicked = on([](RewardedAd& ad) {
        if (auto handler = ad.OnAdClicked) handler();
    });
    events.rewarded = on([reward, onUserEarnedReward](RewardedAd&) {
        if (onUserEarnedReward) onUserEarnedReward(reward);
    });
    events.hidden = on([](RewardedAd& ad) {
        if (auto handler = ad.OnAdFullScreenContentClosed) handler();
    });
    // Written out instead of using `on`, whose wrapper takes no arguments, because this event
    // carries a message. It has to make the same two checks.
    events.failed = [weak](const std::string& message) {
        auto self = weak.lock();
        if (!self || !MobileAds::IsLive(self->generation_)) return;
        if (auto handler = self->OnAdFullScreenContentFailed) handler(AdError{kErrorDisplay, message});
    };
    PlayAd(fill_, std::move(events));
}

}  // namespace platform::mobileads
