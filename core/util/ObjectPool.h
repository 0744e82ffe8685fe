// Idle copies of short-lived visual pieces (score stars, coins, explosions),
// made up front when the pool wakes and handed out by tag, first in first
// out. An empty tag makes one more copy, so a request is never refused.
// Idle copies are inactive children of the pool's node; a copy handed out
// belongs to the caller until it comes back.
//
// A setting's template is either a node to clone or a factory that builds a
// fresh tree; in a scene template the pool reads
//   { "type": "ObjectPool", "pools": [ { "tag": "StarItem", "prefab": "Prefabs/StarItem", "size": 20 } ] }
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

class ObjectPool : public engine::Cloneable<ObjectPool> {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>()>;

    struct Pool {
        std::string tag;
        // Cloned for each copy when no factory is set.
        engine::NodeRef prefab;
        Factory factory;
        int size = 0;

        static Pool FromNode(std::string tag, engine::Node& prefab, int size);
        static Pool FromFactory(std::string tag, Factory factory, int size);
        // Copies built from the node template at a resource path ("Prefabs/StarItem").
        static Pool FromTemplate(std::string tag, std::string path, int size);
    };

    // The pool that woke last; null once it is gone.
    static ObjectPool* Instance() { return instance_.Get(); }

    // Settings, read when the pool wakes. A repeated tag is warned and skipped.
    std::vector<Pool> pools;
    // The idle copies of each tag, oldest first.
    std::map<std::string, std::deque<engine::NodeRef>, std::less<>> poolDictionary;

    // An inactive copy; the caller places, parents and activates it. Null with
    // a warning for a tag no setting names.
    engine::Node* SpawnFromPool(std::string_view tag);
    // Back under the pool, inactive, at the end of the tag's queue. A gone
    // object is ignored; one already idle is not queued again; an unknown tag
    // is warned and the object destroyed.
    void ReturnFromPool(std::string_view tag, engine::Node* object);
    void ReturnFromPool(std::string_view tag, const engine::NodeRef& object) { ReturnFromPool(tag, object.Get()); }

    // Idle copies of a tag still alive.
    std::size_t IdleCount(std::string_view tag) const;

    void ReadFields(const engine::FieldReader& fields);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    // A new inactive copy under the pool; null (logged) when the template is gone.
    engine::Node* MakeCopy(const Pool& setting);
    const Pool* SettingOf(std::string_view tag) const;

    static inline engine::Handle<ObjectPool> instance_;
};
