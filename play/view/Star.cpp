// Score star; see Star.h.
#include "play/view/Star.h"

#include <utility>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/util/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "play/shared/GamePools.h"
#include "play/view/ViewPaths.h"

namespace play {
namespace {

// Takes a pooled star through one round. initLine() resets it and pops it in; once flyFlag is set,
// OnUpdate() waits 0.5 s and calls fly(), and on landing the glow shows for 0.8 s before
// DestroyThis() returns the node and sends REFRESH_STAR. Nodes are reused, so initLine() must
// clear what the last round left.
engine::Routine ReturnLater(Star* star) {
    co_await engine::WaitForSeconds(0.8);
    star->DestroyThis();
}

}  // namespace

void Star::initLine(int i, const std::vector<Point>& points, int height, engine::Vec3 target,
                    std::function<int()> cellRow, bool isSpecial) {
    LineItem::initLine(i, points, height);
    cellRow_ = std::move(cellRow);
    // Comes after the base call, which has just lit the bars.
    if (isSpecial) hideAllLine();
    index = i;
    flyPos = target;
    flyFlag = false;
    reported_ = false;
    engine::Node& node = GetNode();
    if (auto* glow = node.Find(StarItemPaths::Glow)) glow->SetActive(false);
    if (auto* star = node.Find(StarItemPaths::Star)) {
        engine::KillTweens(*star);
        star->Rect().localScale = {0, 0, 1};
        engine::Sequence pop;
        pop.Append(engine::DOScale(*star, 1.2f, 0.3f));
        pop.Append(engine::DOScale(*star, 1.0f, 0.1f));
        pop.SetTarget(engine::TargetOf(*star));
    }
    timer = 0;
}

void Star::OnUpdate() {
    if (!flyFlag) return;
    timer += static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    if (timer >= 0.5f) {
        flyFlag = false;
        fly();
    }
}

void Star::fly() {
    hideAllLine();
    const float row = cellRow_ ? static_cast<float>(cellRow_()) : 0.0f;
    // The star may be gone before the move ends, so the callback holds a handle, not a bare
    // pointer.
    engine::Handle<Star> self(this);
    // Row 4 flies for 0.7 s, and index 3 starts 0.15 s late, so the stars leave one after another.
    engine::DOMove(GetNode(), flyPos, 0.5f + 0.05f * row)
        .SetEase(engine::Ease::InBack)
        .SetDelay(0.05f * static_cast<float>(index))
        .OnComplete([self] {
            Star* star = self.Get();
            if (star == nullptr) return;
            if (auto* glow = star->GetNode().Find(StarItemPaths::Glow)) glow->SetActive(true);
            star->returnTask = star->StartRoutine(ReturnLater(star));
        });
}

void Star::DestroyThis() {
    returnTask.Stop();
    if (reported_) return;
    // Set before the pool and the message are called, so a repeated call cannot return the node or
    // report twice.
    reported_ = true;
    GamePools().ReturnFromPool(POOL_TAG, &GetNode());
    MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::REFRESH_STAR);
}

void Star::OnDestroy() { returnTask.Stop(); }

}  // namespace play
