// The game screen's countdowns; see LevelTimer.h.
#include "play/game/LevelTimer.h"

#include <cmath>
#include <cstdlib>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/SaveModel.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "play/game/BoardController.h"
#include "play/game/GameUIPaths.h"
#include "play/view/Item.h"
#include "ui/widgets/TextTimer.h"

namespace play {

// Drives two separate countdowns. The level countdown lives in a TextTimer that Attach adds to the
// time label, so Attach must come before InitTime, which sets the seconds and wires the timer's
// callbacks to the signals. The bomb countdown lives in the board model: Tick advances it, passes
// the result to the bomb's view and signal, and sends TIME_OUT at the end.
void LevelTimer::Attach() {
    if (auto* text = parts_.Find<engine::Text>(GameUIPaths::TimeText)) {
        textTimer_ = text->GetNode().AddComponent<TextTimer>();
    }
}

void LevelTimer::InitTime(CurrentLevel& level, int configSeconds) {
    // Stored seconds count only for the player's current level and above 0: with 300 configured, a
    // stored 120 resumes at 120, a stored 0 starts at 300.
    if (level.level != SaveModel::GetPlayer().level || level.levelRemainTime <= 0) {
        level.levelRemainTime = configSeconds;
    }
    if (auto* timer = textTimer_.Get()) {
        timer->setTimeBySeconds(level.levelRemainTime);
        timer->refresh();  // the label shows the seconds before the countdown runs
        const std::weak_ptr<void> alive = life_.Weak();
        // The callbacks hold a raw `this`, so the life token is tested first; the timer sits on
        // the label's node and may outlast this object.
        timer->setCallback([alive, this] {
            if (!alive.expired()) timeUp.Raise();
        });
        timer->setUpdataCallback([alive, this] {
            if (!alive.expired()) secondsLeft.Raise(SecondsLeft());
        });
    }
    IsTiming = false;
}

void LevelTimer::StartTiming(bool) {
    // Levels play without a running countdown; it runs only after a revive.
}

void LevelTimer::Stop() {
    if (auto* timer = textTimer_.Get()) timer->stopTiming();
}

bool LevelTimer::StartAddTime(int seconds) {
    auto* timer = textTimer_.Get();
    if (timer == nullptr) return false;
    timer->startTimingBySeconds(seconds);
    return true;
}

int LevelTimer::SecondsLeft() const {
    const TextTimer* timer = textTimer_.Get();
    // The remainder is cut to whole seconds after the slack: 500 ticks short of 30 s still reads
    // 30, 2000 ticks short reads 29.
    if (timer == nullptr || timer->_delta <= 0) return 0;
    // The label's own slack of a tenth of a millisecond, so a full second set reads whole.
    return static_cast<int>((timer->_delta + 1000) / TextTimer::kTicksPerSecond);
}

// ---- the bomb ----

void LevelTimer::ResetBomb() { lastSec_ = board_.Model().BombSeconds(); }

void LevelTimer::Tick(float seconds) {
    BoardController& controller = board_;
    Board& board = controller.Model();
    if (!board.BombCounting()) return;
    // Fetched before TickBomb, which clears the bomb id when time runs out; BombGone needs the
    // view after that.
    Item* view = controller.ViewOf(board.BombId());
    if (board.TickBomb(seconds)) {
        if (view) view->BombGone();
        SendGameOverMessage();
        return;
    }
    const float left = board.BombSeconds();
    // Measured from the last stored value: from 60 in half-second frames, 59.5 and 59 stay silent,
    // then 58.5 raises 58 and becomes the new mark.
    if (std::fabs(lastSec_ - left) > 1) {
        lastSec_ = left;
        bombSeconds.Raise(static_cast<int>(std::floor(left)));
    }
    if (view) view->BombCallback(left);
}

void LevelTimer::SendGameOverMessage() { MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::TIME_OUT); }

}  // namespace play
