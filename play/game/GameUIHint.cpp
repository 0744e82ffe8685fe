// Game screen: the hint prop, the idle hint and the hint line. The shuffle
// and change-picture props answer "Can not use" until the props are built.
#include <cmath>

#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/resource/IndexManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "play/game/GameHooks.h"
#include "play/game/GameUI.h"
#include "play/model/GameModel.h"
#include "play/view/Item.h"
#include "play/view/LineItem.h"

namespace play {

// Seconds without a hint before one appears by itself. The bounds are inclusive: level 10 waits 5
// seconds, level 11 waits 10, level 101 waits 30.
float GameUI::IdleHintDelay(int level) {
    if (level <= 10) return 5;
    if (level <= 30) return 10;
    if (level <= 50) return 15;
    if (level <= 100) return 20;
    return 30;
}

bool GameUI::CanUse() const {
    if (InShuffle || InExchangeImage) return false;
    for (const ItemRef& cell : oriItems) {
        if (cell && cell->hasItem) return true;
    }
    return false;
}

void GameUI::OnClickHint(bool needGold) {
    if (needGold) GameHooks::Get().logEvent("ig_toolbar_prompt");
    // A new hint needs no line on show, a usable board and a known pair. Otherwise nothing is
    // charged.
    if (tipItemList.empty() && CanUse() && !canLinkList.empty()) {
        if (needGold) {
            // Owned hints are spent before gold. If the gold check fails, the method returns with
            // the board and selections untouched.
            if (SaveModel::GetPlayer().hint > 0) {
                SaveModel::UseHint(1);
            } else {
                if (!SaveModel::CheckGold(hintPrice, true, "ig_prop_hint")) return;
                SaveModel::UseGold(hintPrice);
            }
        }
        // Needed although tipItemList is empty: a hint whose line got no segments can still have
        // two twinkling tiles in tipItem.
        ClearTip();
        RefreshGold(-1);
        for (const auto& rowCells : itemList) {
            for (const ItemRef& cell : rowCells) {
                if (cell) cell->CancleClick();
            }
        }
        // The upper bound is exclusive, so three pairs give index 0, 1 or 2.
        const auto& pair = canLinkList[std::size_t(engine::Random::Range(0, static_cast<int>(canLinkList.size())))];
        Item* a = pair[0].Get();
        Item* b = pair[1].Get();
        if (a == nullptr || b == nullptr) return;
        a->HintItem();
        b->HintItem();
        CreatLine(a->pos, b->pos);
        tipItem = {pair[0], pair[1]};
        return;
    }
    // Only a tap on the prop is answered; the idle hint, which passes false, fails silently.
    if (needGold) GameHooks::Get().showToast(Localization::Get("cannotuse", "Can not use"), 2);
}

void GameUI::AutoHint(bool hint) {
    if (hint) OnClickHint(false);
    // Stops the previous countdown, so restarting it never leaves two running.
    idleHintTask.Stop();
    // The task holds the screen weakly, so a waiting hint does not keep it alive. When it fires,
    // it calls AutoHint(true), which tries a free hint and starts the next countdown.
    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    idleHintTask = Delay(IdleHintDelay(currentLevel->level), [weak] {
        if (auto ui = weak.lock()) ui->AutoHint(true);
    });
}

void GameUI::ClearTip() {
    for (const auto& segment : tipItemList) {
        // A segment may already be gone, so each handle is resolved before use.
        if (auto* line = segment.Get()) line->DestroyThis();
    }
    tipItemList.clear();
    for (const ItemRef& cell : tipItem) {
        if (cell) cell->StopTwinkle();
    }
    tipItem.clear();
}

void GameUI::CreatLine(Point a, Point b) { CreateTipLine(GameModel::CheckLink(a, b, itemList)); }

void GameUI::CreateTipLine(const std::vector<Point>& path) {
    // This only forgets the old segments. OnClickHint calls ClearTip first, which is what removes
    // them from the board.
    tipItemList.clear();
    engine::Node* content = itemContent.Get();
    if (content == nullptr) return;
    const std::string prefab = IndexManager::Instance().getPrefabPath("TipItem");
    for (std::size_t k = 0; k < path.size(); ++k) {
        Item* cell = At(path[k]);
        auto built = engine::TemplateLoader::Load(prefab);
        // A skipped step leaves a gap, but k still counts it, so later segments keep their true
        // place in the path.
        if (!built || cell == nullptr) continue;
        engine::Node* node = content->AddChild(std::move(built));
        node->SetLocalPosition(cell->GetNode().LocalPosition());
        node->SetSiblingIndex(1);
        auto* line = node->AddComponent<LineItem>();
        // Rounds up with a unit to spare, so neighbouring pieces overlap slightly: a tile size of
        // 99.5 gives 101.
        line->initLine(static_cast<int>(k), path, static_cast<int>(std::ceil(itemSize + 1)), cell);
        tipItemList.emplace_back(line);
    }
}

// Logs the tap and shows the toast; no gold is taken and the board stays as it is.
void GameUI::OnClickReset() {
    GameHooks::Get().logEvent("ig_toolbar_arrange");
    GameHooks::Get().showToast(Localization::Get("cannotuse", "Can not use"), 2);
}

void GameUI::OnClickImage() {
    GameHooks::Get().logEvent("ig_toolbar_change");
    GameHooks::Get().showToast(Localization::Get("cannotuse", "Can not use"), 2);
}

}  // namespace play
