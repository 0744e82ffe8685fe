// The mediation stand-in's state: the start, one slot per rewarded unit with
// its load in flight or its ready fill, and the events of a display.
#include "platform/ads/MediationSdk.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "platform/ads/AdClock.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdFillSource.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/consent/ConsentInformation.h"

namespace platform {
namespace {

constexpr const char* kFormat = "REWARDED";

// Holds a ticket or a fill, not both: a load empties `ready` before it asks, and the answer drops
// the ticket before it stores the fill.
struct Slot {
    std::shared_ptr<void> loading;
    std::optional<AdFill> ready;
};

struct State {
    std::string key;
    std::map<std::string, std::string> extras;
    bool initialising = false;
    bool initialised = false;
    engine::RoutineHandle initTask;
    std::map<std::string, Slot> slots;
    MediationSdk::RewardedEvents events;
    MediationPrivacy privacy;
    std::function<void(const MediationSdkConfiguration&)> onSdkInitialized;
};

}  // namespace

// Deriving from State lets the header name the type while its contents stay in this file. It adds
// no members, so assigning a State through S() replaces everything held.
struct MediationSdk::Data : State {};

namespace {

State& S() { return MediationSdk::Held(); }

}  // namespace

MediationSdk::MediationSdk() : data_(std::make_unique<Data>()) {}
// The start may still be waiting for its frame; stopping it keeps its callback from running after
// the state is gone.
MediationSdk::~MediationSdk() { data_->initTask.Stop(); }

MediationSdk::Data& MediationSdk::Held() { return *Live().data_; }

namespace {

MediationAdInfo InfoOf(const std::string& unit, const AdFill& fill, const std::string& placement) {
    MediationAdInfo info;
    info.AdUnitIdentifier = unit;
    info.AdFormat = kFormat;
    info.NetworkName = fill.network;
    info.NetworkPlacement = fill.networkPlacement;
    info.Placement = placement;
    info.Revenue = fill.revenue;
    return info;
}

// Runs `event` only while the SDK that scheduled it is still the live one, not
// reset since; after shut-down it does nothing.
template <class F>
auto Current(F event) {
    // Taken when the event is wrapped, not when it runs. An event wrapped in generation 4 is
    // dropped if Reset has moved on to 5 by the time it fires, so callbacks must be wrapped at the
    // moment they are scheduled.
    const unsigned generation = MediationSdk::Live().Generation();
    return [generation, event = std::move(event)](auto&&... args) {
        if (MediationSdk::IsLive(generation)) event(std::forward<decltype(args)>(args)...);
    };
}

// Reports in a later frame, so a caller never gets the failure inside its own load call. The
// handler is looked up when the event runs, and called through a copy, so it may replace itself or
// call Reset while running.
void FailLoad(const std::string& unit, int code, const std::string& message) {
    After(0, Current([unit, code, message] {
        if (auto handler = S().events.OnAdLoadFailedEvent) handler(unit, MediationErrorInfo{code, message});
    }));
}

}  // namespace

std::function<void(const MediationSdkConfiguration&)>& MediationSdk::OnSdkInitializedEvent() {
    return S().onSdkInitialized;
}
MediationSdk::RewardedEvents& MediationSdk::Rewarded() { return S().events; }

void MediationSdk::SetSdkKey(const std::string& key) { S().key = key; }

void MediationSdk::SetExtraParameter(const std::string& key, const std::string& value) { S().extras[key] = value; }

// Gives an empty string for an unknown key, the same as for a key set to an empty value. Looking
// with find avoids adding an entry.
std::string MediationSdk::ExtraParameter(const std::string& key) {
    auto it = S().extras.find(key);
    return it == S().extras.end() ? std::string() : it->second;
}

void MediationSdk::InitializeSdk() {
    State& s = S();
    if (s.initialising || s.initialised) return;
    if (s.key.empty()) {
        engine::LogError("Mediation SDK: no SDK key is set; the SDK does not start");
        return;
    }
    // Set before the task is queued, so a second call in the same frame returns early instead of
    // raising the event twice.
    s.initialising = true;
    s.initTask = After(0, Current([] {
        State& st = S();
        // The flags change before the handler is called, so the handler can load an ad straight
        // away without being told that the SDK has not started.
        st.initialising = false;
        st.initialised = true;
        MediationSdkConfiguration configuration;
        configuration.CountryCode = AdNetworkSettings::Read().countryCode;
        consent::ConsentInformation::Update();
        configuration.ConsentRegion = consent::ConsentInformation::InConsentRegion();
        if (auto handler = S().onSdkInitialized) handler(configuration);
    }));
}

bool MediationSdk::IsInitialized() { return S().initialised; }

void MediationSdk::SetHasUserConsent(bool consent) { S().privacy.hasUserConsent = consent; }
void MediationSdk::SetIsAgeRestrictedUser(bool restricted) { S().privacy.isAgeRestrictedUser = restricted; }
void MediationSdk::SetDoNotSell(bool doNotSell) { S().privacy.doNotSell = doNotSell; }
MediationPrivacy MediationSdk::Privacy() { return S().privacy; }

void MediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    if (!S().initialised) {
        FailLoad(adUnitId, kErrorNotReady, "the SDK has not started");
        return;
    }
    Slot& slot = S().slots[adUnitId];
    slot.ready.reset();
    // Storing the new ticket drops the one from an earlier load of this unit, which cancels that
    // request. Two loads in a row therefore give one answer, from the second.
    slot.loading = AdFillSource::Request("max", adUnitId, kFormat,
                                         Current([adUnitId](const AdFill* fill, const std::string& error) {
        Slot& done = S().slots[adUnitId];
        // Cleared before any handler runs. A handler that loads the unit again stores a new ticket
        // here, and clearing afterwards would cancel that new request.
        done.loading.reset();
        if (!fill) {
            if (auto handler = S().events.OnAdLoadFailedEvent)
                handler(adUnitId, MediationErrorInfo{kErrorNoFill, error});
            return;
        }
        // Stored before the event, so a handler that asks IsRewardedAdReady gets true and may show
        // the video at once.
        done.ready = *fill;
        if (auto handler = S().events.OnAdLoadedEvent) handler(adUnitId, InfoOf(adUnitId, *fill, ""));
    }));
}

bool MediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
    auto it = S().slots.find(adUnitId);
    return S().initialised && it != S().slots.end() && it->second.ready.has_value();
}

void MediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    // A unit not seen before gets an empty slot here, so DebuggerText lists it as empty
    // afterwards.
    Slot& slot = S().slots[adUnitId];
    if (!slot.ready) {
        After(0, Current([adUnitId, placement] {
            if (auto handler = S().events.OnAdDisplayFailedEvent)
                handler(adUnitId, MediationErrorInfo{kErrorNotReady, "no ad is ready"}, MediationAdInfo{});
        }));
        return;
    }
    // The fill is copied out and the slot emptied before the display starts. A second show then
    // finds no ad and fails, and the next load can begin while this video is still playing.
    const AdFill fill = *slot.ready;
    slot.ready.reset();
    const MediationAdInfo info = InfoOf(adUnitId, fill, placement);
    // Takes a pointer to the member rather than the handler itself, so the handler called is the
    // one set when the event arrives, not the one set when the show began.
    auto raise = [adUnitId, info](MediationSdk::RewardedEvents::Info RewardedEvents::*which) {
        return Current([adUnitId, info, which] {
            if (auto handler = S().events.*which) handler(adUnitId, info);
        });
    };
    AdDisplayEvents events;
    events.displayed = Current([adUnitId, info] {
        if (auto handler = S().events.OnAdDisplayedEvent) handler(adUnitId, info);
        // The impression is paid when it is seen.
        if (auto handler = S().events.OnAdRevenuePaidEvent) handler(adUnitId, info);
    });
    events.clicked = raise(&RewardedEvents::OnAdClickedEvent);
    // The reward has the same label and amount for every unit; neither the fill nor the placement
    // changes it.
    events.rewarded = Current([adUnitId, info] {
        if (auto handler = S().events.OnAdReceivedRewardEvent) handler(adUnitId, MediationReward{"Reward", 1}, info);
    });
    events.hidden = raise(&RewardedEvents::OnAdHiddenEvent);
    events.failed = Current([adUnitId, info](const std::string& error) {
        if (auto handler = S().events.OnAdDisplayFailedEvent)
            handler(adUnitId, MediationErrorInfo{kErrorDisplay, error}, info);
    });
    PlayAd(fill, std::move(events));
}

std::string MediationSdk::DebuggerText() {
    std::string text = std::string("Mediation debugger: SDK ") + (S().initialised ? "started" : "not started");
    for (const auto& [unit, slot] : S().slots) {
        // Units come in the map's sorted order, for example "Mediation debugger: SDK started; unit
        // a: loading; unit b: video ready".
        text += "; unit " + unit + (slot.ready ? ": video ready" : slot.loading ? ": loading" : ": empty");
    }
    return text;
}

void MediationSdk::ShowMediationDebugger() { engine::LogInfo(DebuggerText()); }

void MediationSdk::Reset() {
    State& s = S();
    s.initTask.Stop();
    // Replacing the state drops the load tickets, which cancels their requests, and clears the
    // key, the privacy choices and the handlers. All of them must be set again before the next
    // start.
    s = State{};
    // Silences what holds no ticket: failures already queued for a later frame and the events of a
    // video still on screen.
    Live().NewGeneration();
}

}  // namespace platform
