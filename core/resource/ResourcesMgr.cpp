/*
 * Finds or creates the scene's loader component and hands out copies of loaded templates. OnWake
 * registers the component in the static handle that GetInstance reads, and OnDestroy clears that
 * handle only while it still points to this component, so a successor stays registered.
 */
#include "core/resource/ResourcesMgr.h"

#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"

ResourcesMgr* ResourcesMgr::GetInstance() {
    if (ResourcesMgr* live = _Instance.Get(); live && !live->IsDestroyPending()) return live;
    engine::Node* node = engine::CreateNode("_ResourceMgr");
    return node->AddComponent<ResourcesMgr>();
}

void ResourcesMgr::OnWake() {
    ht.clear();
    _Instance = engine::Handle<ResourcesMgr>(this);
}

void ResourcesMgr::OnDestroy() {
    if (_Instance.Get() == this) _Instance.Reset();
}

engine::Node* ResourcesMgr::LoadAsset(std::string_view path, bool cache) {
    auto prototype = LoadResource<engine::Node>(path, cache);
    engine::Node* copy = prototype ? engine::Instantiate(*prototype) : nullptr;
    if (!copy) engine::LogError("ResourcesMgr/LoadAsset()/克隆资源不成功，请检查。 path=" + std::string(path));
    return copy;
}
