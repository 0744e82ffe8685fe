#include "platform/consent/ConsentInformation.h"

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace platform::consent {
namespace {

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    bool agreed = false;
    bool region = false;
    ConsentInformation::FormPresenter presenter;
};

}  // namespace

struct ConsentInformation::Data : State {};

namespace {

State& S() { return ConsentInformation::Held(); }

}  // namespace

ConsentInformation::ConsentInformation() : data_(std::make_unique<Data>()) {}
ConsentInformation::~ConsentInformation() = default;

ConsentInformation::Data& ConsentInformation::Held() { return *Live().data_; }

namespace {

}  // namespace

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired: return "NOT_REQUIRED";
        case ConsentStatus::Required: return "REQUIRED";
        case ConsentStatus::Obtained: return "OBTAINED";
        case ConsentStatus::Unknown: break;
    }
    return "UNKNOWN";
}

void ConsentInformation::SetFormPresenter(FormPresenter presenter) { S().presenter = std::move(presenter); }

void ConsentInformation::Update() {
    State& s = S();
    std::string setting = engine::Settings::GetString(kStatusSetting, "not_required");
    if (setting != "not_required" && setting != "required" && setting != "obtained") {
        engine::LogError("Consent: unknown " + std::string(kStatusSetting) + " \"" + setting +
                         "\"; the player is asked as where consent is required");
        setting = "required";
    }
    s.region = setting != "not_required";
    s.agreed = false;
    if (!s.region) {
        s.status = ConsentStatus::NotRequired;
    } else if (engine::Prefs::HasKey(kAnswerKey)) {
        s.status = ConsentStatus::Obtained;
        s.agreed = engine::Prefs::GetInt(kAnswerKey, 0) == 1;
    } else if (setting == "obtained") {
        s.status = ConsentStatus::Obtained;
        s.agreed = true;
    } else {
        s.status = ConsentStatus::Required;
    }
}

ConsentStatus ConsentInformation::Status() { return S().status; }

bool ConsentInformation::CanRequestAds() {
    const State& s = S();
    return s.status == ConsentStatus::NotRequired || (s.status == ConsentStatus::Obtained && s.agreed);
}

bool ConsentInformation::InConsentRegion() { return S().region; }

void ConsentInformation::LoadAndShowConsentFormIfRequired(std::function<void(const std::string& error)> done) {
    if (S().status != ConsentStatus::Required) {
        if (done) done("");
        return;
    }
    // One answer however the form ends: answered, failed, or both.
    auto once = std::make_shared<std::function<void(const std::string&)>>(std::move(done));
    auto finish = [once](const std::string& error) {
        auto call = std::exchange(*once, {});
        if (call) call(error);
    };
    ConsentFormRequest request;
    request.onAnswered = [finish](bool agreed) {
        State& s = S();
        if (s.status == ConsentStatus::Required) {
            engine::Prefs::SetInt(kAnswerKey, agreed ? 1 : 0);
            s.status = ConsentStatus::Obtained;
            s.agreed = agreed;
        }
        finish("");
    };
    request.onFailed = [finish](const std::string& error) { finish(error); };
    const FormPresenter presenter = S().presenter;
    if (!presenter || !presenter(request)) finish("the consent form could not be shown");
}

void ConsentInformation::Reset() { S() = State{}; }

}  // namespace platform::consent
