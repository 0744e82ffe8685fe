// Start-up shortcut into a level; see GameStartup.h.
#include "play/game/GameStartup.h"

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "play/game/GameUI.h"

namespace play {

// Checks the setting before it loads anything. The tables come first: a wrong one is logged by
// name and ends the attempt before the player's record is read or a screen is built.
bool OpenGameAtStartup() {
    if (engine::Settings::GetString("startup.open", "") != "GameUI") return false;
    const auto tables = ::Config::Instance().Init();
    if (!tables) {
        engine::LogError("Cannot open a level: the table " + tables.table + " is wrong (" + tables.message + ")");
        return false;
    }
    SaveModel::DeSerialize();
    return GameUI::Create() != nullptr;
}

}  // namespace play
