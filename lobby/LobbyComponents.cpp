/*
 * Ties a string name to a C++ type for seven components, through one registry call each.
 */
#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/hall/HallController.h"
#include "lobby/hall/UILoadingScene.h"
#include "lobby/settings/UILanguageItem.h"
#include "lobby/spare/LoadingUI.h"
#include "lobby/spare/Test.h"
#include "lobby/store/StoreController.h"
#include "lobby/store/StoreVideoItem.h"

// The strings are the lookup names, separate from the C++ class names: a class can be renamed
// freely, but a changed string no longer matches the templates that use it.
void RegisterLobbyComponents() {
    engine::ComponentRegistry::Register<HallController>("HallController");
    engine::ComponentRegistry::Register<UILoadingScene>("UILoadingScene");
    engine::ComponentRegistry::Register<StoreController>("StoreController");
    engine::ComponentRegistry::Register<StoreVideoItem>("StoreVideoItem");
    engine::ComponentRegistry::Register<UILanguageItem>("UILanguageItem");
    engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
    engine::ComponentRegistry::Register<Test>("Test");
}
