// The answers of the two IP-geolocation lookups, filled by member name from
// their JSON. Nothing reads them; they are kept as they came.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Pavane::Quillet::Model {

struct IPInfo {
    std::string ip, city, region, country, country_code, countryCode, country_name;
    bool in_eu = false;
    std::string postal;
    float longitude = 0, latitude = 0;
    std::string timezone, currency, languages, org;

    // Members by name; an absent member, or one of another kind (logged),
    // keeps its default. Nothing when the text is not a JSON object (logged).
    static std::optional<IPInfo> FromJson(const std::string& text);
};

struct IPInfo2 {
    std::string status, country, countryCode, region, regionName, city, zip;
    float lat = 0, lon = 0;
    std::string timezone, isp, org, query;

    static std::optional<IPInfo2> FromJson(const std::string& text);
    // The same answer in the first service's shape.
    IPInfo toStd() const;
};

}  // namespace Pavane::Quillet::Model
