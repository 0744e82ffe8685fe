/*
 * Collects the store's video entries when the node wakes and, on each Init, moves the list to its
 * start and redraws those entries. FreeVideoLeft searches the hierarchy itself, so its answer does
 * not depend on OnWake having run.
 */
#include "lobby/store/StoreController.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void StoreController::OnWake() {
    storeVideoItems.clear();
    for (StoreVideoItem* item : GetNode().GetComponentsInChildren<StoreVideoItem>(true)) storeVideoItems.emplace_back(item);
}

void StoreController::Init() {
    listContent = GetNode().Find(kListContent);
    if (engine::Node* content = listContent.Get()) {
        content->Rect().anchoredPosition.x = 0;
        content->Rect().anchoredPosition.y = 0;
    } else {
        engine::LogWarning(std::string("StoreController: no list content at ") + kListContent);
    }
    for (const auto& item : storeVideoItems) {
        if (auto* entry = item.Get()) entry->InitData();
    }
}

bool StoreController::FreeVideoLeft() const {
    for (const StoreVideoItem* item : GetNode().GetComponentsInChildren<StoreVideoItem>(true)) {
        // An entry whose total is 0 has nothing to offer, as 0 < 0 is false.
        if (item->Used() < item->total) return true;
    }
    return false;
}
