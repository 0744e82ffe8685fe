// Lenient member-by-member mapping: the answers come from third parties and
// nothing depends on them, so one odd member costs only that member.
#include "core/profile/IPInfo.h"

#include "engine/base/Log.h"

namespace Pavane::Quillet::Model {
namespace {

class Mapper {
public:
    Mapper(const nlohmann::json& object, const char* what) : object_(object), what_(what) {}

    void Text(const char* key, std::string& out) {
        if (const auto* v = Find(key)) {
            if (v->is_string()) out = v->get<std::string>();
            else if (!v->is_null()) Skip(key);
        }
    }
    void Float(const char* key, float& out) {
        if (const auto* v = Find(key)) {
            if (v->is_number()) out = static_cast<float>(v->get<double>());
            else if (!v->is_null()) Skip(key);
        }
    }
    void Bool(const char* key, bool& out) {
        if (const auto* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else if (!v->is_null()) Skip(key);
        }
    }

private:
    const nlohmann::json* Find(const char* key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    void Skip(const char* key) const {
        engine::LogWarning(std::string(what_) + ": the member \"" + key + "\" is of another kind; skipped");
    }
    const nlohmann::json& object_;
    const char* what_;
};

std::optional<nlohmann::json> ParseObject(const std::string& text, const char* what) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        engine::LogError(std::string(what) + ": the answer is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::optional<IPInfo> IPInfo::FromJson(const std::string& text) {
    const auto object = ParseObject(text, "IPInfo");
    if (!object) return std::nullopt;
    IPInfo info;
    Mapper m(*object, "IPInfo");
    m.Text("ip", info.ip);
    m.Text("city", info.city);
    m.Text("region", info.region);
    m.Text("country", info.country);
    m.Text("country_code", info.country_code);
    m.Text("countryCode", info.countryCode);
    m.Text("country_name", info.country_name);
    m.Bool("in_eu", info.in_eu);
    m.Text("postal", info.postal);
    m.Float("longitude", info.longitude);
    m.Float("latitude", info.latitude);
    m.Text("timezone", info.timezone);
    m.Text("currency", info.currency);
    m.Text("languages", info.languages);
    m.Text("org", info.org);
    return info;
}

std::optional<IPInfo2> IPInfo2::FromJson(const std::string& text) {
    const auto object = ParseObject(text, "IPInfo2");
    if (!object) return std::nullopt;
    IPInfo2 info;
    Mapper m(*object, "IPInfo2");
    m.Text("status", info.status);
    m.Text("country", info.country);
    m.Text("countryCode", info.countryCode);
    m.Text("region", info.region);
    m.Text("regionName", info.regionName);
    m.Text("city", info.city);
    m.Text("zip", info.zip);
    m.Float("lat", info.lat);
    m.Float("lon", info.lon);
    m.Text("timezone", info.timezone);
    m.Text("isp", info.isp);
    m.Text("org", info.org);
    m.Text("query", info.query);
    return info;
}

IPInfo IPInfo2::toStd() const {
    IPInfo info;
    info.ip = query;
    info.city = city;
    info.region = region;
    info.country = country;
    info.countryCode = countryCode;
    info.timezone = timezone;
    info.country_code = countryCode;
    info.country_name = country;
    info.in_eu = false;
    info.longitude = lon;
    info.latitude = lat;
    return info;
}

}  // namespace Pavane::Quillet::Model
