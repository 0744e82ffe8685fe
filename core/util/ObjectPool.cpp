// Filling, handing out and taking back pooled copies.
#include "core/util/ObjectPool.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"

// Turns settings into queues of inactive nodes and moves nodes between those queues and their
// callers. Waking builds one queue per distinct tag, and SpawnFromPool and ReturnFromPool then
// work only on tags that have a queue. Both the first fill and later top-ups go through MakeCopy,
// so every new copy starts inactive under the pool's node. The queues hold handles rather than
// ownership, so a node destroyed elsewhere leaves a dead entry that has to be skipped.
ObjectPool::Pool ObjectPool::Pool::FromNode(std::string tag, engine::Node& prefab, int size) {
    return Pool{std::move(tag), engine::NodeRef(&prefab), {}, size};
}

ObjectPool::Pool ObjectPool::Pool::FromFactory(std::string tag, Factory factory, int size) {
    return Pool{std::move(tag), {}, std::move(factory), size};
}

// The path is captured by value and loaded anew for each copy, so a bad path shows up when a copy
// is made, not here.
ObjectPool::Pool ObjectPool::Pool::FromTemplate(std::string tag, std::string path, int size) {
    return FromFactory(
        std::move(tag), [path = std::move(path)] { return engine::TemplateLoader::Load(path); }, size);
}

void ObjectPool::ReadFields(const engine::FieldReader& fields) {
    const auto* list = fields.Raw("pools");
    if (list == nullptr) return;
    if (!list->is_array()) fields.Fail("pools", "must be an array of {tag, prefab, size}");
    for (std::size_t i = 0; i < list->size(); ++i) {
        engine::FieldReader entry((*list)[i], fields.File(), fields.PathOf("pools") + "[" + std::to_string(i) + "]");
        entry.RequireOnly({"tag", "prefab", "size"});
        // Entries are appended to whatever pools already holds. A missing size becomes 0, which
        // makes nothing up front and leaves the first copy to SpawnFromPool.
        pools.push_back(Pool::FromTemplate(entry.String("tag", ""), entry.String("prefab", ""), entry.Int("size", 0)));
    }
}

// ---- filling ----

void ObjectPool::OnWake() {
    instance_ = this;
    poolDictionary.clear();
    for (const Pool& setting : pools) {
        if (poolDictionary.contains(setting.tag)) {
            engine::LogWarning("ObjectPool: tag " + setting.tag + " is set up twice; the later setting is skipped");
            continue;
        }
        // Creates the queue even when size is 0 or the template fails, so the tag is known and a
        // later spawn can still try to make a copy.
        auto& queue = poolDictionary[setting.tag];
        for (int i = 0; i < setting.size; ++i) {
            engine::Node* copy = MakeCopy(setting);
            // A template that fails once is not tried again in this loop: a size of 20 logs one
            // error, not twenty.
            if (copy == nullptr) break;
            queue.emplace_back(copy);
        }
    }
}

void ObjectPool::OnDestroy() {
    // A pool that woke later may have taken the slot, and it must stay registered when this one
    // goes.
    if (instance_ == this) instance_.Reset();
}

engine::Node* ObjectPool::MakeCopy(const Pool& setting) {
    std::unique_ptr<engine::Node> copy;
    // A factory wins over a prefab; with neither, or with a prefab that is gone, copy stays empty
    // and the error below is logged.
    if (setting.factory) {
        copy = setting.factory();
    } else if (const engine::Node* prefab = setting.prefab.Get()) {
        copy = prefab->Clone();
    }
    if (!copy) {
        engine::LogError("ObjectPool: no template to copy for tag " + setting.tag);
        return nullptr;
    }
    // Inactive before it lands, so nothing in it wakes until a caller activates it.
    copy->SetActive(false);
    return GetNode().AddChild(std::move(copy));
}

const ObjectPool::Pool* ObjectPool::SettingOf(std::string_view tag) const {
    // Takes the first setting with the tag, the same one OnWake filled the queue from.
    auto it = std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.tag == tag; });
    return it != pools.end() ? &*it : nullptr;
}

// ---- handing out and taking back ----

engine::Node* ObjectPool::SpawnFromPool(std::string_view tag) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) {
        engine::LogWarning("Pool with tag " + std::string(tag) + " doesn't exist.");
        return nullptr;
    }
    auto& queue = it->second;
    // Copies destroyed while idle are skipped.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        // The queue exists, but pools is public and may have changed since waking, so the setting
        // can be absent; the answer is then null.
        const Pool* setting = SettingOf(tag);
        engine::Node* copy = setting != nullptr ? MakeCopy(*setting) : nullptr;
        if (copy == nullptr) return nullptr;
        queue.emplace_back(copy);
    }
    engine::Node* out = queue.front().Get();
    queue.pop_front();
    return out;
}

void ObjectPool::ReturnFromPool(std::string_view tag, engine::Node* object) {
    if (object == nullptr || object->IsDestroyPending()) return;
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) {
        engine::LogWarning("ObjectPool: returned '" + object->Name() + "' under unknown tag " + std::string(tag) +
                           "; it is destroyed");
        engine::Destroy(object);
        return;
    }
    object->SetParent(&GetNode(), true);
    if (object->Parent() != &GetNode()) return;  // refused: the pool lies inside the object
    object->SetActive(false);
    auto& queue = it->second;
    const engine::NodeRef ref(object);
    // Without this search a node returned twice would be queued twice and handed to two callers.
    if (std::find(queue.begin(), queue.end(), ref) == queue.end()) queue.push_back(ref);
}

std::size_t ObjectPool::IdleCount(std::string_view tag) const {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return 0;
    // Dead handles stay queued until a spawn reaches them, so the queue's size could be too high:
    // five entries with two destroyed count as 3.
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const engine::NodeRef& r) { return bool(r); }));
}
