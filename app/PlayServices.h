// The game's wiring of the play counters, push messages, reminders and the
// game going to the background, kept apart from the rest of the start-up.
#pragma once

#include "engine/runtime/Application.h"

namespace game {

// The game screen's six counter hooks to the hub and the analytics facade.
void WirePlayCounters();
// Needs the engine: the reminder manager, and the saved record stored (and
// on disk) whenever the game goes to the background. Keep what it answers
// for as long as the run lasts.
[[nodiscard]] engine::Application::Subscription StartPlayServices();

}  // namespace game
