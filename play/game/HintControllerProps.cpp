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
#include "play/game/GameUI.h"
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
    for (const auto& row : ui_.BoardModel().Cells()) {
        for (const auto& cell : row) {
            if (!cell.hasItem) continue;
            if (Item* view = ui_.Controller().ViewOf(cell.id)) live.push_back(view);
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
    ui_.ResetCard(true);
    SaveModel::StoreProp(resetPrice, ui_.KeptLevel(), ui_.Controller().Model().Snapshot());
    ui_.RefreshGold(-1);
    std::weak_ptr<GameUI> weak = ui_.WeakSelf();
    PlayBlockShuffleUp([weak] {
        auto ui = weak.lock();
        if (!ui) return;
        ui->Hints().PlayBlockMoveOrigin([weak] {
            auto done = weak.lock();
            if (!done) return;
            done->Hints().InShuffle_ = false;
            done->CheckHaveCanLink();
        });
    });
}

void HintController::PlayBlockShuffleUp(std::function<void()> onCompleted) {
    engine::Node* content = ui_.Controller().Container();
    if (content == nullptr) {
        if (onCompleted) onCompleted();
        return;
    }
    const engine::Vec3 centre = content->WorldPosition();
    const float reach = kScatterTiles * ui_.Controller().ItemSize();
    auto& random = engine::Random::Cosmetics();
    for (Item* view : LiveTiles()) {
        engine::Node& node = view->GetNode();
        engine::KillTweens(node);
        const float y = random.Range(-reach, reach);
        const float x = random.Range(-reach, reach);
        engine::DOMove(node, {centre.x + x, centre.y + y, 0}, SHUFFLE_MOVE_DURATION);
    }
    std::weak_ptr<GameUI> weak = ui_.WeakSelf();
    ui_.Delay(SHUFFLE_MOVE_DURATION + 0.1f, [weak, centre, onCompleted = std::move(onCompleted)] {
        auto ui = weak.lock();
        if (!ui) return;
        for (Item* view : ui->Hints().LiveTiles()) {
            auto* mover = view->GetNode().GetComponent<CircleMoverNormal>();
            if (mover == nullptr) mover = view->GetNode().AddComponent<CircleMoverNormal>();
            mover->Play(SHUFFLE_CIRCLE_SECONDS, centre, {});
        }
        ui->Delay(SHUFFLE_MOVE_DURATION + SHUFFLE_CIRCLE_SECONDS, [weak, onCompleted] {
            auto again = weak.lock();
            if (!again) return;
            for (Item* view : again->Hints().LiveTiles()) {
                if (auto* mover = view->GetNode().GetComponent<CircleMoverNormal>()) engine::Destroy(mover);
            }
            if (onCompleted) onCompleted();
        });
    });
}

void HintController::PlayBlockMoveOrigin(std::function<void()> onCompleted) {
    BoardController& board = ui_.Controller();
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
    ui_.Delay(SHUFFLE_MOVE_DURATION + 0.6f, std::move(onCompleted));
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
    BoardController& board = ui_.Controller();
    const int current = board.GalleryId();
    int next = current;
    for (int draw = 0; draw < 1000 && next == current; ++draw) next = GalleryModel::GetRandomGallery();
    board.ChangeGallery(next);
    ui_.MutableLevel().galleryId = next;
    // As for the shuffle: the price and the new pictures in one store.
    SaveModel::StoreProp(changeImagePrice, ui_.KeptLevel(), board.Model().Snapshot());
    ui_.RefreshGold(-1);

    const std::vector<Item*> live = LiveTiles();
    for (Item* view : live) view->SetAlpha(0);
    std::weak_ptr<GameUI> weak = ui_.WeakSelf();
    auto changeAll = [weak] {
        auto ui = weak.lock();
        if (!ui) return;
        BoardController& shown = ui->Controller();
        for (const auto& row : shown.Model().Cells()) {
            for (const auto& cell : row) {
                if (!cell.hasItem) continue;
                if (Item* view = shown.ViewOf(cell.id)) view->ChangeGallery(shown.GalleryId(), cell.type);
            }
        }
        ui->Delay(1.0f, [weak] {
            if (auto done = weak.lock()) done->Hints().InExchangeImage_ = false;
        });
    };
    auto* cover = ui_.FindAChild<engine::Image>(GameUIPaths::ViewMask);
    if (cover == nullptr) {
        changeAll();
        return;
    }
    cover->GetNode().SetActive(true);
    cover->color = engine::Color::White();
    engine::DOFade(*cover, 0, 0.5f).OnComplete(changeAll);
}

}  // namespace play
