// The game screen's object pools; see GamePools.h.
#include "play/shared/GamePools.h"

#include "core/util/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace play {

// Returns the pool already in place, or builds one with its two templates on a persistent root
// node.
ObjectPool& GamePools() {
    if (ObjectPool* pool = ObjectPool::Instance()) return *pool;
    engine::Node* holder = engine::Engine::Get().Scenes().PersistentScene().CreateRoot("ObjectPool");
    // The node stays inactive until both pools are listed, so the component is not live with an
    // empty list.
    holder->SetActive(false);
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->pools.push_back(ObjectPool::Pool::FromTemplate("StarItem", "Prefabs/StarItem", 30));
    pool->pools.push_back(ObjectPool::Pool::FromTemplate("bomb", "Prefabs/bomb", 2));
    holder->SetActive(true);
    return *pool;
}

}  // namespace play
