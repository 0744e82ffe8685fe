#include "core/profile/RateManager.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "core/data/RecordReader.h"
#include "core/util/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

RateManager RateManager::load() {
    const std::string text = engine::Prefs::GetString(STORE_KEY, "");
    if (text.empty()) return RateManager{};
    const auto parsed = RecordReader::Json::parse(text, nullptr, false);
    RateManager record;
    RecordReader reader(parsed, STORE_KEY);
    reader.Text("lastActionTimeStr", record.lastActionTimeStr);
    reader.Int("lastActionLevel", record.lastActionLevel);
    reader.Int("lastScore", record.lastScore);
    reader.Bool("rated", record.rated);
    if (!reader.Ok()) {
        engine::LogError("The stored rating record cannot be read (" + reader.Error() + "); a fresh one starts");
        return RateManager{};
    }
    record.afterLoad();
    return record;
}

void RateManager::afterLoad() {
    if (lastActionTimeStr.size() <= 7) return;
    if (const auto time = StringUtil::FromDateTimeStr(lastActionTimeStr)) lastActionTime = *time;
}

void RateManager::save() {
    lastActionTimeStr = StringUtil::ToDateTimeStr(lastActionTime);
    engine::Prefs::SetString(STORE_KEY, ToJson());
}

bool RateManager::isGoodTimeForRate(int level, DateTime now) const {
    if (rated || level < kFirstLevel) return false;
    if (lastActionTime <= kNever) return true;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - lastActionTime).count();
    switch (lastScore) {
        case kLaterScore: return hours >= kLaterWaitHours || lastActionLevel < kLaterPatientLevel;
        case 1:
        case 2:
        case 3: return hours >= kLowScoreWaitHours;
        default: return false;
    }
}

void RateManager::rate(int score, int level, DateTime now) {
    lastScore = score;
    lastActionTime = now;
    lastActionLevel = level;
    if (score == kRatedScore) rated = true;
    save();
}

std::string RateManager::ToJson() const {
    nlohmann::ordered_json object;
    object["lastActionTimeStr"] = lastActionTimeStr;
    object["lastActionLevel"] = lastActionLevel;
    object["lastScore"] = lastScore;
    object["rated"] = rated;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
