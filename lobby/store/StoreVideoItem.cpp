// Binding, badge, the video request and the reward of one store entry.
#include "lobby/store/StoreVideoItem.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "lobby/hall/GameManager.h"
#include "play/shared/GamePools.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"
#include "ui/ViewUtils.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace {

// The counter belongs to the kind, not to the entry: two CASH entries draw on the same uses.
// Everything but CASH lands on the gem counter, which is enough because ReadFields admits only
// CASH and GEM.
int& UseCounter(Vorn3D::GameManager& manager, GoodsType type) {
    return type == GoodsType::CASH ? manager.StoreFreeCoinUsed : manager.StoreFreeGemUsed;
}

}  // namespace

int StoreVideoItem::Used() const {
    auto* manager = Vorn3D::GameManager::Instance();
    return manager ? UseCounter(*manager, goodsType) : 0;
}

// Everything shown is worked out again from the counter, so this runs both when the shop opens and
// after a reward. With a total of 5 and 2 uses the badge reads "2/5" and the red dot is on; at
// "5/5" the dot goes off.
void StoreVideoItem::InitData() {
    // Cleared first, so that without a current view no old screen is kept and FlyInto skips its
    // animation.
    topAreaGoldRoot = {};
    topAreaGold = {};
    if (UIManager::UIPtr normal = UIManager::GetCurrentNormalView()) {
        if (engine::Node* screen = normal->Root()) {
            topAreaGoldRoot = screen;
            topAreaGold = ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, false, 0);
        }
    }
    engine::Handle<StoreVideoItem> self(this);
    ViewUtils::AddButtonClick(&GetNode(), Paths::BtnBuy, [self] {
        if (auto* item = self.Get()) item->OnClickBtnBuy();
    });
    const int used = Used();
    ViewUtils::SetActive(&GetNode(), Paths::RedDot, used < total);
    ViewUtils::SetText(&GetNode(), Paths::Uses, std::to_string(used) + "/" + std::to_string(total));
    // The label shows the row of the entry's own kind; if several rows match, the last one sets
    // the text.
    const GoodsType shown = goodsType == GoodsType::CASH ? GoodsType::CASH : GoodsType::GEM;
    for (const StoreRewardData& reward : rewards) {
        if (reward.GoodsID == shown) ViewUtils::SetText(&GetNode(), Paths::Amount, std::to_string(reward.Count));
    }
}

void StoreVideoItem::SetBuyInteractable(bool value) {
    if (engine::Node* button = GetNode().Find(Paths::BtnBuy)) {
        if (auto* b = button->GetComponent<engine::Button>()) b->interactable = value;
    }
}

void StoreVideoItem::OnClickBtnBuy() {
    // Logged ahead of the limit check, so a tap on a used-up entry is counted as well.
    StaticModule::LogEvent(goodsType == GoodsType::CASH ? "shp_icon_coin_free" : "shp_icon_diamond_free");
    if (Used() >= total) {
        HintUI::Create(Localization::Get("used_up", "Used up"), kToastSeconds);
        return;
    }
    // Switched off before the request goes out. If the answer came back inside the call, switching
    // off afterwards would undo OnVideoResult and leave the button dead.
    SetBuyInteractable(false);
    engine::Handle<StoreVideoItem> self(this);
    SDKManager::ShowRewardAndRetry(this, kPlacement, [self](bool watched) {
        if (auto* item = self.Get()) item->OnVideoResult(watched);
    });
}

// The button comes back before either early return, so a video that was not watched to its reward
// can be asked for again.
void StoreVideoItem::OnVideoResult(bool watched) {
    SetBuyInteractable(true);
    if (!watched) return;
    auto* manager = Vorn3D::GameManager::Instance();
    if (manager == nullptr) {
        engine::LogError("StoreVideoItem: no game manager to count the video on");
        return;
    }
    // Every reward of the video in one store: a run killed meanwhile has all of them or none.
    int gold = 0;
    int gem = 0;
    std::vector<GoodsType> flights;
    // Adds in 64 bits and clamps to the range of int, so large rewards stop at the limit instead
    // of overflowing: 2147483600 plus 100 gives 2147483647.
    auto sum = [](int& total, int count) {
        total = static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + count,
                                                       std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // The rows only raise the use counters and gather sums and flights here; the currencies are
    // granted once, after the loop. A row of another kind is logged and adds nothing.
    for (const StoreRewardData& reward : rewards) {
        if (reward.GoodsID == GoodsType::CASH) {
            ++manager->StoreFreeCoinUsed;
            sum(gold, reward.Count);
            flights.push_back(GoodsType::CASH);
        } else if (reward.GoodsID == GoodsType::GEM) {
            ++manager->StoreFreeGemUsed;
            sum(gem, reward.Count);
            flights.push_back(GoodsType::GEM);
        } else {
            engine::LogWarning("StoreVideoItem: a reward of " + GoodsTypeName(reward.GoodsID) + " is not granted here");
        }
    }
    // The grant comes before the animations, so a flight that cannot be shown costs the player
    // nothing.
    if (!flights.empty()) SaveModel::GrantCurrencies(gold, gem);
    for (GoodsType kind : flights) FlyInto(kind);
    // Comes last: the badge needs the raised counters, and the flights above use the screen that
    // the previous InitData found.
    InitData();
}

// Flies on the screen remembered by InitData. If that screen is gone or about to be destroyed, or
// the counter is not found, there is no flight.
void StoreVideoItem::FlyInto(GoodsType kind) {
    engine::Node* screen = topAreaGoldRoot.Get();
    if (screen == nullptr || screen->IsDestroyPending()) return;
    const bool gold = kind == GoodsType::CASH;
    // The gold counter may still be raised by a pop-up that paid into it.
    engine::Node* target = gold ? ViewUtils::SetOverrideSorting(screen, Paths::TopAreaGold, false, 0)
                                : screen->Find(Paths::TopAreaGem);
    if (target == nullptr) return;
    RegisterCoinPools(play::GamePools());
    GoldFlyAnim(gold ? "Gold" : "Gem", target, screen);
}

// The code after each Fail counts on it not returning: the optional type and goods ID are
// dereferenced with no further check.
void StoreVideoItem::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "goodsType", "total", "rewards"});
    const std::string kind = fields.String("goodsType", "CASH");
    const auto type = GoodsTypeFromName(kind);
    // GoodsTypeFromName also takes a type's number as text, so the number of CASH or GEM passes
    // here too, while a known type such as "HINT" is refused.
    if (!type || (*type != GoodsType::CASH && *type != GoodsType::GEM)) {
        fields.Fail("goodsType", "expected \"CASH\" or \"GEM\", not \"" + kind + "\"");
    }
    goodsType = *type;
    // A template without "total" keeps the value the entry already has. Zero is allowed and makes
    // an entry that is used up from the start.
    total = fields.Int("total", total);
    if (total < 0) fields.Fail("total", "a count of uses cannot be negative");
    // Emptied first, so reading the fields again replaces the rows instead of adding to them, and
    // a template without "rewards" leaves none.
    rewards.clear();
    if (const auto* list = fields.Raw("rewards")) {
        if (!list->is_array()) fields.Fail("rewards", "expected a list of reward rows");
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The row's reader carries its index in the path, so a failure in the first row is
            // reported under a path ending in "[0]".
            const engine::FieldReader row((*list)[i], fields.File(), fields.PathOf("rewards") + "[" + std::to_string(i) + "]");
            row.RequireOnly({"GoodsID", "OriCount", "Count"});
            const std::string goods = row.String("GoodsID", "CASH");
            const auto id = GoodsTypeFromName(goods);
            // Any goods type of the name table is accepted in a row, though OnVideoResult grants
            // only CASH and GEM.
            if (!id) row.Fail("GoodsID", "unknown goods \"" + goods + "\"");
            rewards.emplace_back(row.Int("OriCount", 0), row.Int("Count", 0), *id);
        }
    }
}
