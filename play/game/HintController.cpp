// The game screen's props and hints; see HintController.h.
#include "play/game/HintController.h"

#include <cmath>

#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/resource/IndexManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "play/game/BoardController.h"
#include "play/view/Item.h"
#include "play/view/LineItem.h"
#include "play/view/ViewPaths.h"
#include "services/analytics/StaticModule.h"
#include "ui/views/HintUI.h"

namespace play {

void HintController::CannotUse() { HintUI::Create(Localization::Get("cannotuse", "Can not use"), 2); }

// Each limit belongs to the shorter wait: level 10 still waits 5 seconds, level 11 waits 10, and
// level 101 onwards waits 30.
float HintController::IdleHintDelay(int level) {
    if (level <= 10) return 5;
    if (level <= 30) return 10;
    if (level <= 50) return 15;
    if (level <= 100) return 20;
    return 30;
}

bool HintController::CanUse() const {
    return !InShuffle_ && !InExchangeImage_ && board_.Model().TilesLeft() > 0;
}

// A hint already on show, a running prop animation or an empty pair list refuses the request. The
// button then gets the message, while the idle hint stays silent. The pair list is read as it
// stands; no search is made here.
void HintController::OnClickHint(bool needGold) {
    if (needGold) StaticModule::LogEvent("ig_toolbar_prompt");
    BoardController& board = board_;
    // Paid only when there is a pair to show.
    if (tipItemList.empty() && CanUse() && !board.Model().LinkablePairs().empty()) {
        if (needGold) {
            if (SaveModel::GetPlayer().hint > 0) {
                SaveModel::UseHint(1);
            } else {
                // Too little gold leaves here, before the board or the tip has been touched.
                if (!SaveModel::CheckGold(hintPrice, true, "ig_prop_hint")) return;
                SaveModel::UseGold(hintPrice);
            }
        }
        ClearTip();
        // Raised for the free hint as well, so a listener can't take it as proof of a payment.
        goldChanged.Raise();
        board.AllItemCancleClick();
        LinkPair pair;
        board.Model().DrawPair(pair);
        for (Point p : {pair.first, pair.second}) {
            if (Item* view = board.ViewAt(p)) view->HintItem();
            // Ids, not slots: a tile can slide while it is hinted, and its id still finds it.
            tipItem.push_back(board.Model().At(p).id);
        }
        CreatLine(pair.first, pair.second);
        return;
    }
    if (needGold) CannotUse();
}

// The timer's own callback comes back here with true, so the idle hint repeats until StopIdleHint.
// Stopping the old task first keeps a single timer pending, and each call restarts the full wait.
void HintController::AutoHint(bool hint) {
    if (hint) OnClickHint(false);
    idleHintTask.Stop();
    idleHintTask = parts_.delay(IdleHintDelay(levelNumber ? levelNumber() : 0), [alive = life_.Weak(), this] {
        if (!alive.expired()) AutoHint(true);
    });
}

void HintController::StopIdleHint() { idleHintTask.Stop(); }

void HintController::ClearTip() {
    // A segment may already be gone from the scene, so its handle is asked before use.
    for (const auto& segment : tipItemList) {
        if (auto* line = segment.Get()) line->DestroyThis();
    }
    tipItemList.clear();
    for (int id : tipItem) {
        if (Item* view = board_.ViewOf(id)) view->StopTwinkle();
    }
    tipItem.clear();
}

void HintController::CreatLine(Point a, Point b) { CreateTipLine(board_.Model().FindPath(a, b)); }

void HintController::CreateTipLine(const std::vector<Point>& path) {
    // This only drops the handles; destroying the segments is ClearTip's work.
    tipItemList.clear();
    BoardController& board = board_;
    engine::Node* content = board.Container();
    if (content == nullptr) return;
    const std::string prefab = IndexManager::Instance().getPrefabPath(TipItemPaths::Template);
    // At least one unit longer than a tile, in whole units: a size of 79.5 gives 81.
    const int height = static_cast<int>(std::ceil(board.ItemSize() + 1));
    for (std::size_t k = 0; k < path.size(); ++k) {
        auto built = engine::TemplateLoader::Load(prefab);
        if (!built) continue;
        engine::Node* node = content->AddChild(std::move(built));
        // At the cell's slot, not where its view stands: a tile still sliding
        // after a match is on its way there, and the line must join up.
        node->SetLocalPosition(board.GetItemPos(path[k].x, path[k].y));
        node->SetSiblingIndex(1);
        if (Guided() && raiseGuided) raiseGuided(*node);
        auto* line = node->AddComponent<LineItem>();
        line->initLine(static_cast<int>(k), path, height);
        tipItemList.emplace_back(line);
    }
    if (Guided()) NumberTurns(path);
}

// A turn is a cell where the step in differs from the step out. For (0,0), (0,1), (0,2), (1,2) the
// steps differ at (0,2), so segment 2 shows 1. The two end cells never get a number. A segment
// that failed to load would shift the indices, so the sizes must match.
void HintController::NumberTurns(const std::vector<Point>& path) {
    if (path.size() < 3 || tipItemList.size() != path.size()) return;
    int turn = 0;
    for (std::size_t k = 2; k < path.size(); ++k) {
        const Point in{path[k - 1].x - path[k - 2].x, path[k - 1].y - path[k - 2].y};
        const Point out{path[k].x - path[k - 1].x, path[k].y - path[k - 1].y};
        if (in.x == out.x && in.y == out.y) continue;
        LineItem* segment = tipItemList[k - 1].Get();
        if (segment == nullptr) continue;
        engine::Node* badge = segment->GetNode().Find(TipItemPaths::NumBg);
        if (badge == nullptr) continue;
        badge->SetActive(true);
        if (auto* text = segment->GetNode().Find(TipItemPaths::NumText)) {
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText(std::to_string(++turn));
        }
    }
}

std::vector<Point> HintController::TipItems() const {
    std::vector<Point> slots;
    for (int id : tipItem) slots.push_back(board_.Model().SlotOf(id));
    return slots;
}

}  // namespace play
