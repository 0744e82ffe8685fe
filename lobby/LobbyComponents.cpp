#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/hall/HallController.h"

void RegisterLobbyComponents() { engine::ComponentRegistry::Register<HallController>("HallController"); }
