// One reward row of a store entry: what one watched video grants.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/GameEnums.h"

struct StoreRewardData {
    int OriCount = 0;  // read only by the text form
    int Count = 0;     // the amount granted
    GoodsType GoodsID = GoodsType::CASH;

    StoreRewardData() = default;
    StoreRewardData(int oriCount, int count, GoodsType goodsId) : OriCount(oriCount), Count(count), GoodsID(goodsId) {}

    // "GoodsID:CASH,OriCount:100,Count:100 " (with the trailing blank).
    std::string ToString() const;
};

// The enum's own name ("CASH", "GEM", ...); the number for a value without one.
std::string GoodsTypeName(GoodsType type);
// The type named so, or by its number as text; none for anything else.
std::optional<GoodsType> GoodsTypeFromName(std::string_view name);
