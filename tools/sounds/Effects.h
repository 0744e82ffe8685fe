// The game's sound effects, one function each; all mono, peak below clipping.
#pragma once

#include "tools/sounds/Synth.h"

namespace synth {

Sound MakeClick();
Sound MakeClear();
Sound MakeCoinFly();
Sound MakeRocket();
Sound MakeBomb();
Sound MakeBlackHole();
Sound MakeGameFinish();
Sound MakeStamp();
Sound MakeCardDraw();
Sound MakeOpenBox();

}  // namespace synth
