// Object pool stand-in; see PendingPool.h.
#include "play/pending/PendingPool.h"

#include <map>
#include <vector>

#include "core/resource/IndexManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"

namespace play::pending {
namespace {

// Keeps returned template copies in per-tag lists and hands them out again, building a new copy
// when a list has no live one. Parked copies sit under one inactive holder node, created on first
// use, and are tracked by handles that can outlive them.
struct Entry {
    std::string prefab;
    std::vector<engine::NodeRef> parked;
};

struct Pools {
    engine::NodeRef holder;
    std::map<std::string, Entry> entries;
};

Pools& ThePools() {
    static Pools pools;
    return pools;
}

engine::Node& Holder() {
    Pools& pools = ThePools();
    if (!pools.holder) {
        pools.holder = engine::Engine::Get().Scenes().PersistentScene().CreateRoot("ObjectPool");
        pools.holder->SetActive(false);
        // A new holder means the old one, with the copies under it, is gone, so the handles left
        // in the lists are dropped.
        for (auto& [tag, entry] : pools.entries) entry.parked.clear();
    }
    return *pools.holder;
}

}  // namespace

void PendingPool::Register(const std::string& tag, const std::string& prefab, int size) {
    Entry& entry = ThePools().entries[tag];
    entry.prefab = prefab;
    (void)size;  // copies are made on demand
}

engine::Node* PendingPool::SpawnFromPool(const std::string& tag) {
    auto it = ThePools().entries.find(tag);
    if (it == ThePools().entries.end()) {
        engine::LogWarning("Pool with tag " + tag + " doesn't exist.");
        return nullptr;
    }
    // Called before the list is read, because recreating the holder empties every list.
    engine::Node& holder = Holder();
    auto& parked = it->second.parked;
    // The latest return is reused first; handles whose node has died are discarded on the way.
    while (!parked.empty()) {
        engine::NodeRef ref = parked.back();
        parked.pop_back();
        if (auto* node = ref.Get()) {
            node->SetActive(false);
            return node;
        }
    }
    auto built = engine::TemplateLoader::Load(IndexManager::Instance().getPrefabPath(it->second.prefab));
    if (!built) return nullptr;
    built->SetName(it->second.prefab);
    built->SetTag(tag);
    built->SetActive(false);
    // The new copy also starts under the inactive holder, so the caller must move it elsewhere and
    // activate it.
    return holder.AddChild(std::move(built));
}

void PendingPool::ReturnFromPool(const std::string& tag, engine::Node& node) {
    node.SetActive(false);
    node.SetParent(&Holder(), false);
    // Return a copy once per spawn, since a second entry would hand the same node out twice.
    ThePools().entries[tag].parked.emplace_back(&node);
}

int PendingPool::Parked(const std::string& tag) {
    auto it = ThePools().entries.find(tag);
    return it == ThePools().entries.end() ? 0 : static_cast<int>(it->second.parked.size());
}

}  // namespace play::pending
