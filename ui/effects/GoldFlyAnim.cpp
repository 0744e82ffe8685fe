// The burst of coins, the counting counter and the refresh messages.
#include "ui/effects/GoldFlyAnim.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/SaveModel.h"
#include "core/log/LogUtils.h"
#include "core/util/ObjectPool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"
#include "ui/effects/Gold.h"

namespace {

// Fills the coin pools, sends out a burst from them and counts the counter's text up to the saved
// amount. RegisterCoinPools has to run first, as GoldFlyAnim refuses a tag without a pool. Once
// armed, the coins run on their own Gold components, while a separate tween drives the text.
// Neither waits for the other: the last coin lands after about 1.45 s, the count ends after 0.5 +
// 2 = 2.5 s.
constexpr int kCoinPoolSize = kGoldFlyCoins;

int SavedValue(const std::string& tag) {
    const Save& player = SaveModel::GetPlayer();
    // Any tag other than "Gold" reads the gems.
    return tag == "Gold" ? player.gold : player.gem;
}

// The whole text as a decimal integer.
bool ParseInt(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    // "1,200" stops at the comma and fails, as do a leading space or plus sign and a number too
    // large for int. out may hold a partial value by then, so use it only on true.
    return error == std::errc() && end == last && !text.empty();
}

}  // namespace

void RegisterCoinPools(ObjectPool& pool) {
    for (const char* tag : {"Gold", "Gem"}) {
        const bool known = std::any_of(pool.pools.begin(), pool.pools.end(),
                                       [tag](const ObjectPool::Pool& p) { return p.tag == tag; });
        if (known) continue;
        pool.pools.push_back(ObjectPool::Pool::FromTemplate(tag, std::string("Prefabs/") + tag, kCoinPoolSize));
        // Indexing creates the empty entry that GoldFlyAnim's contains test looks for.
        pool.poolDictionary[tag];
        // The pool woke before these settings: make the copies now, idle.
        std::vector<engine::Node*> made;
        for (int i = 0; i < kCoinPoolSize; ++i) {
            if (engine::Node* copy = pool.SpawnFromPool(tag)) made.push_back(copy);
        }
        // Returned only once all are out: a copy given back inside the loop above could be handed
        // out again instead of a new one being made.
        for (engine::Node* copy : made) pool.ReturnFromPool(tag, copy);
    }
}

bool GoldFlyAnim(const std::string& tag, engine::Node* target, engine::Node* parent) {
    ObjectPool* pool = ObjectPool::Instance();
    engine::Node* icon = target != nullptr ? target->Find("Icon") : nullptr;
    if (pool == nullptr || parent == nullptr || icon == nullptr) {
        engine::LogWarning("GoldFlyAnim: no pool, no burst point or no counter icon; nothing is shown");
        return false;
    }
    if (!pool->poolDictionary.contains(tag)) {
        pool->SpawnFromPool(tag);  // warns that the pool does not exist
        return false;
    }
    AudioManager::Instance()->PlaySingle("Sound/coinfly");

    // Read once, so the whole burst flies to where the icon stands now, even if it moves later.
    const engine::Vec3 flyPos = icon->WorldPosition();
    for (int i = 0; i < kGoldFlyCoins; ++i) {
        engine::Node* coin = pool->SpawnFromPool(tag);
        if (coin == nullptr) continue;
        coin->SetParent(parent, true);
        coin->Rect().localScale = {1, 1, 1};
        // A pooled coin keeps the rotation and place of its last use, so both are set afresh,
        // after SetParent because they are relative to the parent.
        coin->Rect().localRotationZ = 0;
        const float x = static_cast<float>(engine::Random::Cosmetics().Range(-100, 100));
        const float y = static_cast<float>(engine::Random::Cosmetics().Range(-100, 100));
        coin->SetLocalPosition({x, y, 0});
        coin->SetActive(true);
        Gold* gold = coin->GetComponent<Gold>();
        // The component stays on the copy, so a later burst finds it there.
        if (gold == nullptr) gold = coin->AddComponent<Gold>();
        gold->initGold(tag, i, flyPos);
        gold->SetFlyFlag(true);
    }

    engine::Node* textNode = target->Find("Text");
    engine::Text* text = textNode != nullptr ? textNode->GetComponent<engine::Text>() : nullptr;
    int startValue = 0;
    // The coins are already flying, so the result is still true, but no refresh messages go out on
    // this path.
    if (text == nullptr || !ParseInt(text->GetText(), startValue)) {
        engine::LogWarning("GoldFlyAnim: the counter's Text holds no integer; it does not count");
        return true;
    }
    // The label still shows the old amount while the record holds the new one: a label of 100
    // after a gain of 25 counts from 100 to 125.
    const int endValue = SavedValue(tag);
    LogUtils::LogRed("====> FlyAnim startValue:" + std::to_string(startValue) +
                     ", endValue:" + std::to_string(endValue));
    engine::Handle<engine::Text> label(text);
    engine::DOValue(*textNode, static_cast<float>(startValue), static_cast<float>(endValue), kGoldFlyCountSeconds,
                    [label](float value) {
                        if (engine::Text* t = label.Get()) t->SetText(std::to_string(static_cast<int>(std::floor(value))));
                    })
        .SetDelay(kGoldFlyCountDelay)
        .OnComplete([label, tag] {
            // Read again because the record may have changed during the count, and because a float
            // cannot hold every integer above 16777216.
            const int saved = SavedValue(tag);
            if (engine::Text* t = label.Get()) t->SetText(std::to_string(saved));
            LogUtils::LogRed("====> FlyAnim SaveModel.player." + tag + ":" + std::to_string(saved));
            MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_RES, -1);
            MessageCenter::SendMessage(MyMessageType::MAIN_UI, MyMessage::REFRESH_RES, -1);
        });
    return true;
}
