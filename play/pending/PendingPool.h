// Stand-in for the framework's object pool until it lands: pooled copies of a
// template by tag ("StarItem", "bomb"), made on demand, parked inactive under
// a persistent root when returned. Swap for ObjectPool::SpawnFromPool /
// ReturnFromPool.
#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace play::pending {

class PendingPool {
public:
    // Registers a tag with the template it copies (a prefab index name).
    static void Register(const std::string& tag, const std::string& prefab, int size);
    // An inactive copy of the tag's template (a new one when none is parked), or null.
    static engine::Node* SpawnFromPool(const std::string& tag);
    // Deactivates the copy and parks it for the next spawn.
    static void ReturnFromPool(const std::string& tag, engine::Node& node);
    // Copies parked for a tag.
    static int Parked(const std::string& tag);
};

}  // namespace play::pending
