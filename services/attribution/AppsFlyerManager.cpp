// Start-up of the attribution SDK and the handling of its answers.
#include "services/attribution/AppsFlyerManager.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/log/LDebug.h"
#include "core/base/AsciiCase.h"
#include "core/util/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonNesting.h"
#include "platform/attribution/AttributionSdk.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/StaticModule.h"
#include "services/common/SDKConst.h"

namespace {

using platform::AttributionSdk;
using Pavane::Quillet::Util::CompositeFormat;
using Pavane::Quillet::Util::FormatArg;

std::string Format(std::string_view pattern, const std::vector<FormatArg>& args) {
    return CompositeFormat::Apply(pattern, args).value_or(std::string(pattern));
}

// A member's text: null is the empty text, a text itself, anything else its JSON.
std::string TextOf(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bool, or the texts "true" / "false" some answers carry instead.
std::optional<bool> BoolOf(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const std::string text = Pavane::Quillet::Util::AsciiLower(value.get<std::string>());
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return std::nullopt;
}

void ConnectBridge() {
    AttributionBridge::sendEvent = [](std::string_view eventName, const AttributionBridge::Values& values) {
        if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->SendEvent(std::string(eventName), values);
    };
    AttributionBridge::adRevenue = [](const AdRevenueReport& report) {
        AttributionSdk::LogAdRevenue(report.monetizationNetwork, report.mediationNetwork, report.revenue,
                                     report.currency, report.additionalParameters);
    };
}

}  // namespace

void AppsFlyerManager::Init() {
    if (InitSuccessFlag) return;
    AttributionSdk::SetIsDebug(false);
    AttributionSdk::InitSDK(SDKConst::SDK_APPSFLYER_KEY(), "", this);
}

void AppsFlyerManager::StartSDK(bool forNonGDPRUser, bool consented) {
    AttributionSdk::SetConsentData(forNonGDPRUser ? platform::AttributionConsent::ForNonGDPRUser()
                                                  : platform::AttributionConsent::ForGDPRUser(consented, consented));
    LDebug::Log("AppsflyerSDK StartSDK 1");
    AttributionSdk::StartSDK();
    AttributionSdk::SetAppInviteOneLinkID(SDKConst::SDK_APPSFLYER_LINKID());
    LDebug::Log("AppsflyerSDK StartSDK 2");
    InitSuccessFlag = true;
    ConnectBridge();
    LDebug::Log("AppsflyerSDK StartSDK 3");
}

void AppsFlyerManager::SetCallBack(ConversionDataCallBack conversion, InviteLinkCallBack inviteLink) {
    receiveConversionDataCallBack = std::move(conversion);
    inviteLinkCallBack = std::move(inviteLink);
}

void AppsFlyerManager::SendEvent(const std::string& eventName, const EventValues& eventValues) {
    AttributionSdk::SendEvent(eventName, eventValues);
}

void AppsFlyerManager::GenerateInviteLink(const std::string& userName, const std::string& userID) {
    LDebug::Log("Start GenerateInviteLink.userName:" + userName + ",userID:" + userID);
    AttributionSdk::GenerateUserInviteLink(
        {{"channel", "channel_name"}, {"referrersName", userName}, {"referrerUID", userID}}, this);
}

std::string AppsFlyerManager::StaticToString() {
    return Format("ConversionSuccessFlag:{0},\nreferUser:{1},\n", {ConversionSuccessFlag(), referUser()}) +
           Format("mediaSource:{0},\nafStatus:{1},\nisFirstLaunch:{2}\n", {mediaSource(), afStatus(), isFirstLaunch()});
}

// ---- listeners ----

void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
    AttributionSdk::LogCallback("didReceiveConversionData", conversionData);
    try {
        TakeConversionData(conversionData);
    } catch (const std::exception& e) {
        engine::LogError(std::string("onConversionDataSuccess failed: ") + e.what());
    }
    // Whatever the answer held, it has arrived: start-up need not wait any longer.
    ConversionSuccessFlag() = true;
}

void AppsFlyerManager::TakeConversionData(const std::string& conversionData) {
    // Its values are read as text; an answer nested far deeper than any is refused unparsed.
    if (!engine::JsonNestingWithin(conversionData, 32)) {
        engine::LogWarning("onConversionDataSuccess: the conversion data nests too deeply; it is ignored");
        return;
    }
    const auto data = nlohmann::json::parse(conversionData, nullptr, false);
    if (!data.is_object()) {
        engine::LogInfo("onConversionDataSuccess conversionDataDictionary is null,conversionData:" + conversionData);
        return;
    }
    if (data.contains("media_source")) {
        mediaSource() = TextOf(data["media_source"]);
        if (mediaSource() == "af_app_invites" && data.contains("referrerUID")) referUser() = TextOf(data["referrerUID"]);
    }
    if (data.contains("af_status")) afStatus() = TextOf(data["af_status"]);
    if (data.contains("is_first_launch")) {
        if (const auto first = BoolOf(data["is_first_launch"])) {
            isFirstLaunch() = *first;
        } else {
            engine::LogWarning("onConversionDataSuccess: is_first_launch is not a bool; kept " +
                               std::string(isFirstLaunch() ? "True" : "False"));
        }
    }
    if (afStatus().empty()) return;

    StaticModule::AppsFlyerInstallStatus(afStatus());
    LDebug::Log(Format("onConversionDataSuccess data media_source:{0},af_status:{1},referUser:{2},isFirstLaunch:{3}",
                       {mediaSource(), afStatus(), referUser(), isFirstLaunch()}));
    StaticModule::AppsFlyerMediaSource(mediaSource());
    const std::string source = Pavane::Quillet::Util::AsciiLower(mediaSource());
    const bool normal = source.find("google") != std::string::npos || source.find("facebook") != std::string::npos ||
                        afStatus() == "Organic";
    if (receiveConversionDataCallBack) receiveConversionDataCallBack(normal, referUser());
    if (isFirstLaunch()) StaticModule::AppsFlyerPlayerType(normal ? "normal" : "cash");
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    AttributionSdk::LogCallback("didReceiveConversionDataWithError", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
    // Nothing uses app-open attribution; it is only logged.
    AttributionSdk::LogCallback("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
    AttributionSdk::LogCallback("onAppOpenAttributionFailure", error);
}

void AppsFlyerManager::onInviteLinkGenerated(const std::string& link) {
    AttributionSdk::LogCallback("onInviteLinkGenerated", link);
    if (inviteLinkCallBack) inviteLinkCallBack(link);
}

void AppsFlyerManager::onInviteLinkGeneratedFailure(const std::string& error) {
    AttributionSdk::LogCallback("onInviteLinkGeneratedFailure", error);
}

void AppsFlyerManager::onOpenStoreLinkGenerated(const std::string& link) {
    AttributionSdk::LogCallback("onOpenStoreLinkGenerated", link);
}

void AppsFlyerManager::ResetStatics() { AttributionAnswers::Renew(); }

void AppsFlyerManager::OnDestroy() {
    AttributionSdk::ForgetListener(static_cast<platform::ConversionDataListener*>(this));
    AttributionSdk::ForgetListener(static_cast<platform::InviteLinkListener*>(this));
    AttributionBridge::sendEvent = nullptr;
    AttributionBridge::adRevenue = nullptr;
    Singleton::OnDestroy();
}
