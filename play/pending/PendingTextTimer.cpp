// Countdown label stand-in; see PendingTextTimer.h.
#include "play/pending/PendingTextTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

namespace play::pending {

// Counts seconds down while running and writes them to the node's text as minutes and seconds.
// Setting a time stops the count, which is why starting sets the time first and the running flag
// after it.
void PendingTextTimer::setTimeBySeconds(float seconds) {
    seconds_ = seconds < 0 ? 0 : seconds;
    running_ = false;
    Show();
}

void PendingTextTimer::startTimingBySeconds(float seconds) {
    setTimeBySeconds(seconds);
    running_ = true;
}

void PendingTextTimer::stopTiming() { running_ = false; }

void PendingTextTimer::OnUpdate() {
    if (!running_) return;
    seconds_ -= static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    if (seconds_ <= 0) {
        seconds_ = 0;
        // Cleared before onEnd, so the callback can start the timer again without being undone
        // here.
        running_ = false;
        Show();
        if (onEnd) onEnd();
        return;
    }
    Show();
    if (onUpdate) onUpdate();
}

void PendingTextTimer::Show() {
    auto* text = GetComponent<engine::Text>();
    if (text == nullptr) return;
    // Rounded up, so 59.2 shows 01:00 and 00:00 appears only at zero.
    const int whole = static_cast<int>(std::ceil(seconds_));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
    text->SetText(buffer);
}

}  // namespace play::pending
