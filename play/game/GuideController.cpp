// The tutorial of level 1; see GuideController.h.
#include "play/game/GuideController.h"

#include <algorithm>
#include <string>

#include "core/data/SaveModel.h"
#include "core/log/LogUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "play/game/BoardController.h"
#include "play/game/GameUIPaths.h"
#include "play/game/HintController.h"
#include "play/view/Item.h"
#include "services/analytics/StaticModule.h"
#include "ui/framework/UIManager.h"

namespace play {
namespace {

void RaiseCanvas(engine::Node& node, bool raised, int order) {
    auto* canvas = node.GetComponent<engine::Canvas>();
    if (canvas == nullptr && !raised) return;
    if (canvas == nullptr) canvas = node.AddComponent<engine::Canvas>();
    canvas->overrideSorting = raised;
    canvas->sortingOrder = raised ? order : 0;
}

}  // namespace

void RaiseGuidedCanvas(engine::Node& node, int order) { RaiseCanvas(node, true, order); }

bool GuideController::Active() const { return !SaveModel::GetPlayer().guide && levelNumber_() <= 1; }

void GuideController::CheckGuide() {
    if (!Active()) return;
    if (auto* finger = parts_.find(GameUIPaths::GuideFinger)) finger->SetActive(false);
    LogUtils::LogRed("====> GuideItemsGroup.Count:" + std::to_string(group_.size()));
    // The fifth guided pair picked is not yet the fifth matched: the tutorial
    // completes only once that pair has left the board.
    const Board& board = board_.Model();
    const bool lastPairGone =
        group_.size() > 2 * (GUIDED_PAIRS - 1) && std::none_of(group_.end() - 2, group_.end(), [&](int id) {
            const Point at = board.SlotOf(id);
            return board.OnBoard(at) && board.At(at).hasItem;
        });
    if (lastPairGone) {
        Complete();
        return;
    }
    OnClickHint2();
    // While its line shows no new pair is picked: the pair being matched stays
    // lit above the overlay until it leaves.
    if (!pair_.empty()) Raise(pair_);
    PlaceFinger();
}

void GuideController::OnClickHint2() {
    if (!hints_.TipLine().empty()) return;
    Board& board = board_.Model();
    const std::vector<LinkPair>& pairs = board.LinkablePairs().empty() ? board.FindLinkablePairs()
                                                                       : board.LinkablePairs();
    if (pairs.empty()) return;
    pair_.clear();
    for (Point p : {pairs.front().first, pairs.front().second}) {
        const int id = board.At(p).id;
        pair_.push_back(id);
        if (std::find(group_.begin(), group_.end(), id) == group_.end()) group_.push_back(id);
    }
}

void GuideController::OnFirstTap() {
    if (!Active()) return;
    pair_.clear();
    const int g = static_cast<int>(group_.size());
    if (g < 2) return;
    const Board& board = board_.Model();
    const Point a = board.SlotOf(group_[g - 2]);
    const Point b = board.SlotOf(group_[g - 1]);
    if (board.OnBoard(a) && board.OnBoard(b) && board.At(a).hasItem && board.At(b).hasItem) hints_.CreatLine(a, b);
    ShowTip(std::min(g / 2, GUIDED_PAIRS), false);
}

void GuideController::OnMatched() {
    if (!Active()) return;
    ShowTip(std::min(static_cast<int>(group_.size()) / 2 + 1, GUIDED_PAIRS), true);
}

std::vector<Point> GuideController::GuidedPair() const {
    std::vector<Point> slots;
    for (int id : pair_) slots.push_back(board_.Model().SlotOf(id));
    return slots;
}

void GuideController::Raise(const std::vector<int>& ids) {
    // A tile left raised above the overlay would also draw above the screens
    // that open over the board later.
    for (int id : raised_) {
        if (Item* view = board_.ViewOf(id)) RaiseCanvas(view->GetNode(), false, 0);
    }
    raised_ = ids;
    for (int id : raised_) {
        if (Item* view = board_.ViewOf(id)) RaiseCanvas(view->GetNode(), !covered_, GUIDED_ORDER);
    }
}

void GuideController::Tick() {
    if (!Active()) return;
    const bool covered = !UIManager::_StaPopUpForms.empty();
    if (covered == covered_) return;
    covered_ = covered;
    const std::vector<int> ids = raised_;
    Raise(ids);
    if (auto* finger = parts_.find(GameUIPaths::GuideFinger)) {
        RaiseCanvas(*finger, !covered_, GUIDED_ORDER + 1);
    }
}

void GuideController::ShowTip(int number, bool on) {
    if (number < 1) return;
    if (auto* tip = parts_.find(GameUIPaths::GuideTips[static_cast<std::size_t>(number - 1)])) tip->SetActive(on);
}

void GuideController::PlaceFinger() {
    engine::Node* finger = parts_.find(GameUIPaths::GuideFinger);
    if (finger == nullptr) return;
    for (int id : pair_) {
        Item* view = board_.ViewOf(id);
        if (view == nullptr || view->Selected()) continue;
        finger->SetWorldPosition(view->GetNode().WorldPosition());
        // Above the raised tile it points at.
        RaiseCanvas(*finger, !covered_, GUIDED_ORDER + 1);
        finger->SetActive(true);
        return;
    }
}

void GuideController::Complete() {
    // Stored at once: a player who leaves right after the fifth match never
    // sees the tutorial again.
    SaveModel::StoreTutorialDone();
    StaticModule::AFTutorialCompleted(true, "GuideLevel", "Level 1", "Guide");
    pair_.clear();
    Raise({});
    if (auto* guide = parts_.find(GameUIPaths::Guide)) guide->SetActive(false);
}

}  // namespace play
