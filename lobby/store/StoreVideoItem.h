// One watch-a-video entry of the store: a fixed amount of gold or diamonds for
// a rewarded video, a limited number of times per run. The uses are counted on
// the game manager (StoreFreeCoinUsed, StoreFreeGemUsed), in memory only, so
// every start of the game offers them again. The entry's button stays off
// while its video is asked for and comes back with the answer, whatever it is.
//
// Template fields: "goodsType" ("CASH" or "GEM"), "total" (uses per run) and
// "rewards", a list of {"GoodsID", "OriCount", "Count"}.
#pragma once

#include <vector>

#include "core/data/GameEnums.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "lobby/store/StoreRewardData.h"

class StoreVideoItem : public engine::Cloneable<StoreVideoItem> {
public:
    // The entry's paths, and the counters' paths in the screen that shows them.
    struct Paths {
        static constexpr const char* BtnBuy = "BtnBuy";
        static constexpr const char* RedDot = "biaoqian/tixing";
        static constexpr const char* Uses = "biaoqian/Text";
        static constexpr const char* Amount = "Icon/Text";
        static constexpr const char* TopAreaGold = "TopArea/Gold";
        static constexpr const char* TopAreaGem = "TopArea/Gem";
    };
    static constexpr const char* kPlacement = "store";
    static constexpr float kToastSeconds = 2.0f;

    GoodsType goodsType = GoodsType::CASH;
    std::vector<StoreRewardData> rewards;
    int total = 0;
    engine::NodeRef topAreaGold;
    engine::NodeRef topAreaGoldRoot;

    // Binds the button and redraws the badge, the red dot and the amount.
    void InitData();
    void OnClickBtnBuy();
    // This run's uses of the entry's kind.
    int Used() const;

    void ReadFields(const engine::FieldReader& fields);

private:
    void OnVideoResult(bool watched);
    void SetBuyInteractable(bool value);
    // Coins (CASH) or gems fly from the counters' screen into its counter.
    void FlyInto(GoodsType kind);
};
