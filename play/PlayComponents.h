// Registers what the game screen needs before it opens: its component types
// under the names templates use and the sprite loader of the resource manager.
#pragma once

namespace play {

void RegisterPlayComponents();

}  // namespace play
