// Registration of the game screen's components, loaders and pools.
#include "play/PlayComponents.h"

#include "core/resource/iResourceManager.h"
#include "core/util/ObjectPool.h"
#include "engine/render/Sprites.h"
#include "engine/scene/ComponentRegistry.h"
#include "play/shared/GamePools.h"
#include "play/view/CircleMover.h"
#include "play/view/CircleMoverNormal.h"
#include "play/view/GameLoadingUI.h"
#include "play/view/Item.h"
#include "play/view/LineItem.h"
#include "play/view/Star.h"

namespace play {

// The strings are lookup keys shared with the templates, so renaming one here means changing the
// templates that use it. Both CircleMover types are registered under their own names.
void RegisterPlayComponents() {
    engine::ComponentRegistry::Register<Item>("Item");
    engine::ComponentRegistry::Register<LineItem>("LineItem");
    engine::ComponentRegistry::Register<Star>("Star");
    engine::ComponentRegistry::Register<GameLoadingUI>("GameLoadingUI");
    engine::ComponentRegistry::Register<CircleMoverNormal>("CircleMoverNormal");
    engine::ComponentRegistry::Register<CircleMover>("CircleMover");
    // The lambda states its return type so that what Sprites::Load returns is converted to the
    // shared pointer to a const sprite that the loader hands out.
    iResourceManager::RegisterLoader<engine::Sprite>(
        "Sprite", [](const std::string& path) -> std::shared_ptr<const engine::Sprite> { return engine::Sprites::Load(path); },
        true);
}

}  // namespace play
