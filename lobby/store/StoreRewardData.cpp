/*
 * Turns goods types into names and back through one table, and writes a reward row as text. A type
 * outside the table is written as its number, but that number is not read back, so only the
 * table's types survive the round trip.
 */
#include "lobby/store/StoreRewardData.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<GoodsType, const char*> kNames[] = {
    {GoodsType::CASH, "CASH"},       {GoodsType::SCISSORS, "SCISSORS"}, {GoodsType::GEM, "GEM"},
    {GoodsType::UNDO, "UNDO"},       {GoodsType::EXCHANGE, "EXCHANGE"}, {GoodsType::HINT, "HINT"},
};

}  // namespace

std::string GoodsTypeName(GoodsType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    return std::to_string(static_cast<int>(type));
}

std::optional<GoodsType> GoodsTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) return value;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text has to be one int: "12x" stops before the end, and a number too large for int
    // reports an error.
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
    // A number counts only when a type in the table has that value, so no unlisted enum value gets
    // out of here.
    for (const auto& [value, text] : kNames) {
        if (static_cast<int>(value) == number) return value;
    }
    return std::nullopt;
}

std::string StoreRewardData::ToString() const {
    return "GoodsID:" + GoodsTypeName(GoodsID) + ",OriCount:" + std::to_string(OriCount) +
           ",Count:" + std::to_string(Count) + " ";
}
