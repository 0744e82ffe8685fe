/*
 * Takes a special topic from its photo table to a paid draw and on to a level. TopicPhotos narrows
 * the config table, NotOwned removes what the save holds, and Draw picks from the rest. CanPay
 * checks the balance without charging, and PayAndOwn charges and records the photos through
 * SaveModel. Nothing is kept here between calls.
 */
#include "lobby/special/SpecialTopics.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/base/AsciiCase.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "play/game/GameUI.h"
#include "ui/views/HintUI.h"

namespace special {

namespace {

constexpr float kToastSeconds = 2.0f;

}  // namespace

float DrawKey() { return engine::Random::Value(); }

std::vector<PhotoPtr> TopicPhotos(int topicId) {
    std::vector<PhotoPtr> photos = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
    std::erase_if(photos, [topicId](const PhotoPtr& p) { return !p || p->OneLevelCategory != topicId; });
    return photos;
}

// Compares by ID, so a different object for the same photo still counts as owned. Null entries in
// the save are skipped, but `photos` must hold none; TopicPhotos has already removed them.
std::vector<PhotoPtr> NotOwned(const std::vector<PhotoPtr>& photos, const Save& save) {
    std::vector<PhotoPtr> out;
    for (const PhotoPtr& photo : photos) {
        const bool owned = std::any_of(save.ownPhotoIds.begin(), save.ownPhotoIds.end(),
                                       [&](const PhotoPtr& own) { return own && own->ID == photo->ID; });
        if (!owned) out.push_back(photo);
    }
    return out;
}

std::vector<PhotoPtr> Draw(const std::vector<PhotoPtr>& remaining, int count, const std::function<float()>& key) {
    std::vector<float> keys(remaining.size());
    // Keys are fixed before sorting, since calling key() inside the comparison would give the sort
    // an inconsistent order. Keys 0.7, 0.2 and 0.5 with a count of 2 draw the photos at indexes 1
    // and 2.
    for (float& k : keys) k = key();
    std::vector<std::size_t> order(remaining.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<PhotoPtr> drawn;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge number
    // and draw everything. Asking for 7 with 3 left draws 3.
    const std::size_t n = std::min(order.size(), static_cast<std::size_t>(std::max(0, count)));
    for (std::size_t i = 0; i < n; ++i) drawn.push_back(remaining[order[i]]);
    return drawn;
}

std::string ShownName(const std::string& name) {
    return Localization::Get(Pavane::Quillet::Util::AsciiLower(name), name);
}

std::string LocalizedFormat(const std::string& key, const std::string& fallback,
                            const std::vector<Pavane::Quillet::Util::FormatArg>& args) {
    const std::string pattern = Localization::Get(key, fallback);
    return Pavane::Quillet::Util::CompositeFormat::Apply(pattern, args).value_or(pattern);
}

std::string WithoutBlanks(std::string_view name) {
    std::string out(name);
    // The unsigned char matters: isspace is undefined for negative values, which bytes of
    // non-ASCII names can be.
    std::erase_if(out, [](unsigned char c) { return std::isspace(c) != 0; });
    return out;
}

bool CanPay(const SpecailNameData& topic, int cost, const std::function<void()>& beforeShop) {
    const bool diamonds = topic.CostType != 0;
    const bool enough = diamonds ? SaveModel::CheckGem(cost) : SaveModel::CheckGold(cost);
    if (enough) return true;
    HintUI::Create(diamonds ? Localization::Get("not_enough_diamonds", "Not enough Diamonds")
                            : Localization::Get("not_enough_coins", "Not enough Coins"),
                   kToastSeconds);
    // Runs only on a shortfall, after the hint and before the shop is asked for.
    if (beforeShop) beforeShop();
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::SHOW_SHOP, topic.CostType);
    return false;
}

std::vector<PhotoPtr> PayAndOwn(const SpecailNameData& topic, int cost, const std::vector<PhotoPtr>& drawn,
                                GuideType guideStep) {
    const auto currency = topic.CostType != 0 ? SaveModel::Currency::Gem : SaveModel::Currency::Gold;
    auto owned = SaveModel::DrawPhotos(currency, cost, drawn, guideStep);
    // An empty result means the draw did not go through, and no refresh is sent. On success the
    // message carries the change, so a cost of 300 is sent as -300.
    if (!owned) return {};
    MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::REFRESH_RES, -cost);
    return *owned;
}

void OpenSpecialLevel(const PhotoPtr& photo, GuideType guideStep) {
    if (!photo) {
        engine::LogWarning("A special level was asked for without a photo");
        return;
    }
    SaveModel::StartSpecialLevel(photo, guideStep);
    play::GameUI::Create();
}

}  // namespace special
