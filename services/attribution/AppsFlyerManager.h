// The attribution SDK's wrapper: starts the SDK with the developer key and the
// consent data the consent step decides, forwards events and ad revenue, and
// listens for the install's conversion data and for invite links. The
// conversion data tells whether the install counts as normal: organic, or
// from the two named ad sources.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/base/ServiceObject.h"
#include "platform/attribution/AttributionListeners.h"

// What the install's conversion data told this run. It outlives the wrapper
// component: one object per run, built and owned by the start-up.
class AttributionAnswers : public engine::ServiceObject<AttributionAnswers> {
public:
    AttributionAnswers() = default;

    bool conversionSuccessFlag = false;
    std::string referUser;
    std::string mediaSource;
    std::string afStatus;
    bool isFirstLaunch = false;
};

class AppsFlyerManager : public Pavane::Quillet::Base::Singleton<AppsFlyerManager>,
                         public platform::ConversionDataListener,
                         public platform::InviteLinkListener {
public:
    using EventValues = std::vector<std::pair<std::string, std::string>>;
    using ConversionDataCallBack = std::function<void(bool normal, const std::string& referUser)>;
    using InviteLinkCallBack = std::function<void(const std::string& link)>;

    // StartSDK has run.
    bool InitSuccessFlag = false;
    // A conversion-data answer has been handled; stays true.
    static bool& ConversionSuccessFlag() { return AttributionAnswers::Live().conversionSuccessFlag; }
    // The referrer of an invite install.
    static std::string& referUser() { return AttributionAnswers::Live().referUser; }
    static std::string& mediaSource() { return AttributionAnswers::Live().mediaSource; }
    // The install status ("Organic", "Non-organic").
    static std::string& afStatus() { return AttributionAnswers::Live().afStatus; }
    static bool& isFirstLaunch() { return AttributionAnswers::Live().isFirstLaunch; }

    ConversionDataCallBack receiveConversionDataCallBack;
    InviteLinkCallBack inviteLinkCallBack;

    // Once per run, until StartSDK has run: debug mode off, the developer key,
    // no app id, and this component as the conversion-data listener.
    void Init();
    // Consent data, start, invite-link template. In a consent region the data
    // carries the player's answer: `consented` covers data use and personalised ads.
    void StartSDK(bool forNonGDPRUser, bool consented = true);
    void SetCallBack(ConversionDataCallBack conversion, InviteLinkCallBack inviteLink);
    void SendEvent(const std::string& eventName, const EventValues& eventValues = {});
    void GenerateInviteLink(const std::string& userName, const std::string& userID);
    // The debug panel's lines.
    static std::string StaticToString();

    // ---- the SDK's listeners ----
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

    // A fresh run's answers, unless a run owns them.
    static void ResetStatics();

protected:
    void OnDestroy() override;

private:
    // Reads the answer's keys into the statics and reports the install.
    void TakeConversionData(const std::string& conversionData);
};
