// Chains the tiles of each type in row-major order, then tries each chain pair.
#include "play/model/LinkablePairFinder.h"

namespace play {

void LinkablePairFinder::PairCollectedTiles(std::vector<LinkPair>& pairs) {
    pairs.clear();
    const int count = static_cast<int>(tiles_.size());

    // An open-addressed table from type to the latest tile seen, walked backwards,
    // gives each tile the next one of its type.
    std::size_t capacity = 16;
    while (capacity < 2 * tiles_.size()) capacity *= 2;
    slots_.assign(capacity, TypeSlot{0, -1, false});
    const std::size_t mask = capacity - 1;
    for (int k = count - 1; k >= 0; --k) {
        Tile& tile = tiles_[k];
        std::size_t i = (static_cast<std::uint32_t>(tile.type) * 2654435761u) & mask;
        while (slots_[i].used && slots_[i].type != tile.type) i = (i + 1) & mask;
        TypeSlot& slot = slots_[i];
        tile.next = slot.used ? slot.last : -1;
        slot = {tile.type, k, true};
    }

    for (int k = 0; k < count; ++k) {
        const Tile& a = tiles_[k];
        for (int j = a.next; j >= 0; j = tiles_[j].next) {
            if (snapshot_.CanLink(a.pos, tiles_[j].pos)) pairs.push_back({a.cell, tiles_[j].cell});
        }
    }
}

}  // namespace play
