// Colour and alpha tweens on UI components: any graphic (image, raw image,
// text, particles) and canvas groups. The tween's target is the component:
// it dies silently with it, and KillTweens on the component or its node kills it.
#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOFade(Graphic& graphic, float toAlpha, float duration);
Tween DOFade(CanvasGroup& group, float toAlpha, float duration);

}  // namespace engine
