// The pools the game screen draws from: score stars ("StarItem") and rocket
// explosions ("bomb"). Made on a persistent node when no pool exists yet.
#pragma once

class ObjectPool;

namespace play {

ObjectPool& GamePools();

}  // namespace play
