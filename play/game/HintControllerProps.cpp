// The shuffle and change-picture props: paid in gold, refused while another
// prop animation runs or on an empty board. The model already holds the new
// types when the animations start, so taps stay open throughout.
#include <algorithm>

#include "core/data/GalleryModel.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "play/game/BoardController.h"
#include "play/game/GameUIPaths.h"
#include "play/game/HintController.h"
#include "play/view/CircleMoverNormal.h"
#include "play/view/Item.h"
#include "services/analytics/StaticModule.h"

namespace play {
namespace {

// The scatter and circling centre: the board's centre, in tile sizes, so the
// flight has the same look on every screen size.
constexpr float kScatterTiles = 2.0f;

}  // namespace

std::vector<Item*> HintController::LiveTiles() const {
    std::vector<Item*> live;
    for (const auto& row : board_.Model().Cells()) {
        for (const auto& cell : row) {
            if (!cell.hasItem) continue;
            if (Item* view = board_.ViewOf(cell.id)) live.push_back(view);
        }
    }
    return live;
}

void HintController::OnClickReset() {
    StaticModule::LogEvent("ig_toolbar_arrange");
    if (!SaveModel::CheckGold(resetPrice, true, "ig_prop_reset")) return;
    if (!CanUse()) {
        CannotUse();
        return;
    }
    InShuffle_ = true;
    ClearTip();
    // The price and the new deal in one store.
    board_.ResetCard(true);
    propBought.Raise(resetPrice);
    const std::weak_ptr<void> alive = life_.Weak();
    PlayBlockShuffleUp([alive, this] {
        if (alive.expired()) return;
        PlayBlockMoveOrigin([alive, this] {
            if (alive.expired()) return;
            InShuffle_ = false;
            board_.CheckHaveCanLink();
        });
    });
}

void HintController::PlayBlockShuffleUp(std::function<void()> onCompleted) {
    engine::Node* content = board_.Container();
    if (content == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    const engine::Vec3 centre = content->WorldPosition();
    const float reach = kScatterTiles * board_.ItemSize();
    auto& random = engine::Random::Cosmetics();
    for (Item* view : LiveTiles()) {
        engine::Node& node = view->GetNode();
        engine::KillTweens(node);
        const float y = random.Range(-reach, reach);
        const float x = random.Range(-reach, reach);
        engine::DOMove(node, {centre.x + x, centre.y + y, 0}, SHUFFLE_MOVE_DURATION);
    }
    const std::weak_ptr<void> alive = life_.Weak();
    parts_.delay(SHUFFLE_MOVE_DURATION + 0.1f, [alive, this, centre, onCompleted = std::move(onCompleted)] {
        if (alive.expired()) return;
        for (Item* view : LiveTiles()) {
            auto* mover = view->GetNode().GetComponent<CircleMoverNormal>();
            if (mover == nullptr) mover = view->GetNode().AddComponent<CircleMoverNormal>();
            mover->Play(SHUFFLE_CIRCLE_SECONDS, centre, {});
        }
        parts_.delay(SHUFFLE_MOVE_DURATION + SHUFFLE_CIRCLE_SECONDS, [alive, this, onCompleted] {
            if (alive.expired()) return;
            for (Item* view : LiveTiles()) {
                if (auto* mover = view->GetNode().GetComponent<CircleMoverNormal>()) engine::Destroy(mover);
            }
            if (onCompleted) onCompleted();
        });
    });
}

void HintController::PlayBlockMoveOrigin(std::function<void()> onCompleted) {
    BoardController& board = board_;
    // Back to the cell each tile holds now: a slide during the flight has
    // moved some of them since the shuffle began.
    for (Item* view : LiveTiles()) {
        engine::Node& node = view->GetNode();
        engine::KillTweens(node);
        const Point at = board.Model().SlotOf(board.IdOf(*view));
        const engine::Vec3 home = board.GetItemPos(at.x, at.y);
        view->InGamePosition = home;
        engine::DOLocalMove(node, home, SHUFFLE_MOVE_DURATION);
    }
    parts_.delay(SHUFFLE_MOVE_DURATION + 0.6f, std::move(onCompleted));
}

void HintController::OnClickImage() {
    StaticModule::LogEvent("ig_toolbar_change");
    if (GalleryModel::Owned().size() <= 1) return;
    if (!SaveModel::CheckGold(changeImagePrice, true, "ig_prop_changeimg")) return;
    if (!CanUse()) {
        CannotUse();
        return;
    }
    InExchangeImage_ = true;
    ClearTip();
    BoardController& board = board_;
    const int current = board.GalleryId();
    int next = current;
    for (int draw = 0; draw < 1000 && next == current; ++draw) next = GalleryModel::GetRandomGallery();
    board.ChangeGallery(next);
    galleryChanged.Raise(next);
    // As for the shuffle: the price and the new pictures in one store.
    propBought.Raise(changeImagePrice);

    const std::vector<Item*> live = LiveTiles();
    for (Item* view : live) view->SetAlpha(0);
    const std::weak_ptr<void> alive = life_.Weak();
    auto changeAll = [alive, this] {
        if (alive.expired()) return;
        BoardController& shown = board_;
        for (const auto& row : shown.Model().Cells()) {
            for (const auto& cell : row) {
                if (!cell.hasItem) continue;
                if (Item* view = shown.ViewOf(cell.id)) view->ChangeGallery(shown.GalleryId(), cell.type);
            }
        }
        parts_.delay(1.0f, [alive, this] {
            if (!alive.expired()) InExchangeImage_ = false;
        });
    };
    auto* cover = parts_.Find<engine::Image>(GameUIPaths::ViewMask);
    if (cover == nullptr) {
        changeAll();
        return;
    }
    cover->GetNode().SetActive(true);
    cover->color = engine::Color::White();
    engine::DOFade(*cover, 0, 0.5f).OnComplete(changeAll);
}

}  // namespace play
