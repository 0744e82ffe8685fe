// Registers what the game screen needs before it opens: its component types
// under the names templates use, the sprite loader of the resource manager,
// and the pools of score stars and rocket explosions.
#pragma once

namespace play {

void RegisterPlayComponents();

}  // namespace play
