// Pop-in, flight and return of one pooled coin.
#include "ui/effects/Gold.h"

#include "core/util/CoroutineHelper.h"
#include "core/util/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"

// Takes a coin through one use. initGold resets it and starts the pop-in, SetFlyFlag arms it,
// OnUpdate counts the wait and calls fly, whose completion schedules the return to the pool.
// initGold zeroes the timer but leaves flyFlag alone, so arm the coin after it.
Gold::Gold(const Gold& other)
    : engine::Cloneable<Gold>(other),
      flyPos(other.flyPos),
      flyFlag(other.flyFlag),
      timer(other.timer),
      index(other.index),
      tag(other.tag) {}

void Gold::initGold(const std::string& poolTag, int i, engine::Vec3 target) {
    tag = poolTag;
    index = i;
    flyPos = target;
    timer = 0;
    engine::Node& node = GetNode();
    // A reused node may still have tweens from its last use, which would fight the new ones over
    // scale and position.
    engine::KillTweens(node);
    // A coin spawned again before its last return came due starts clean.
    returnTask.Stop();
    node.Rect().localScale = {0, 0, 0};
    engine::Sequence pop;
    pop.SetTarget(engine::TargetOf(node));
    pop.Append(engine::DOScale(node, 1.2f, 0.3f));
    pop.Append(engine::DOScale(node, 1.0f, 0.1f));
}

void Gold::OnUpdate() {
    if (!flyFlag) return;
    timer += static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    if (timer >= kWaitBeforeFlight) {
        // Cleared first, or the next frame would start a second flight.
        flyFlag = false;
        fly();
    }
}

void Gold::fly() {
    engine::Node& node = GetNode();
    engine::Handle<Gold> self(this);
    // Coin 0 flies for 0.5 s, coin 9 for 0.5 + 9 * 0.05 = 0.95 s.
    engine::DOMove(node, flyPos, kFlightSeconds + kFlightStepPerIndex * static_cast<float>(index))
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            Gold* gold = self.Get();
            if (gold == nullptr) return;
            gold->returnTask = CoroutineHelper::Instance()->WaitForSeconds(kReturnDelay, &gold->GetNode(), [self] {
                Gold* coin = self.Get();
                if (coin == nullptr) return;
                coin->returnTask.Stop();
                if (ObjectPool* pool = ObjectPool::Instance()) pool->ReturnFromPool(coin->tag, &coin->GetNode());
            });
        });
}

void Gold::OnDestroy() { returnTask.Stop(); }
