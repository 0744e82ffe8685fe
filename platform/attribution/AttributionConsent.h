// The consent data the attribution SDK starts with.
#pragma once

namespace platform {

struct AttributionConsent {
    // The user is in a region where consent rules apply.
    bool gdprApplies = false;
    bool dataUsage = false;
    bool adPersonalization = false;

    static AttributionConsent ForNonGDPRUser() { return {}; }
    static AttributionConsent ForGDPRUser(bool dataUsage, bool adPersonalization) {
        return {true, dataUsage, adPersonalization};
    }
    bool operator==(const AttributionConsent&) const = default;
};

}  // namespace platform
