// The blink routine.
#include "ui/effects/BlinkingImage.h"

#include "core/util/Yielders.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

// Blinks an image with one endless routine, started by StartBlinking and ended by StopBlinking;
// the blink flag they share keeps a repeated start from resetting the rhythm.
void BlinkingImage::OnWake() { image = GetComponent<engine::Image>(); }

void BlinkingImage::StartBlinking() {
    if (blink) return;
    blink = true;
    StopAllRoutines();
    StartRoutine(Blink());
}

void BlinkingImage::StopBlinking(bool show) {
    StopAllRoutines();
    blink = false;
    if (engine::Image* own = GetComponent<engine::Image>()) own->color.a = show ? 1.0f : 0.0f;
}

engine::Routine BlinkingImage::Blink() {
    while (true) {
        if (engine::Image* own = GetComponent<engine::Image>()) {
            if (own->color.a == 0.0f) {
                own->color.a = 1.0f;
            } else if (own->color.a == 1.0f) {
                own->color.a = 0.0f;
            }
        }
        // The wait stands outside the image check: without it, a missing image would leave the
        // loop spinning without ever yielding.
        co_await Pavane::Quillet::Util::Yielders::Get(kBlinkSeconds);
    }
}
