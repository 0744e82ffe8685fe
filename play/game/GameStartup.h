// Opens a level straight after start-up when the setting "startup.open" is
// "GameUI" (there is no lobby yet to start one): loads the tables and the
// player's record, then opens the game screen. True when a level opened.
#pragma once

namespace play {

bool OpenGameAtStartup();

}  // namespace play
