// One ad-revenue report for the attribution SDK: the network that served the
// ad, the mediation code, the revenue and its currency, and the extra texts in
// the order they are sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct AdRevenueReport {
    // The attribution SDK's codes of the mediation layers.
    static constexpr int kMediationAdmob = 1;
    static constexpr int kMediationApplovin = 3;

    std::string monetizationNetwork;
    int mediationNetwork = kMediationAdmob;
    double revenue = 0.0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;

    bool operator==(const AdRevenueReport&) const = default;
};
