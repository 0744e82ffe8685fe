// The store list of the lobby's shop tab ("ShopArea/StoreLayout"): its
// watch-a-video entries are the StoreVideoItem components placed below it in
// the template, in hierarchy order.
#pragma once

#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "lobby/store/StoreVideoItem.h"

class StoreController : public engine::Cloneable<StoreController> {
public:
    static constexpr const char* kListContent = "Scroll View/Viewport/Content";

    std::vector<engine::Handle<StoreVideoItem>> storeVideoItems;
    engine::NodeRef listContent;

    // Each time the shop tab opens: the list from the top, every entry redrawn.
    void Init();
    // Whether an entry has a video left this run. Asks the entries themselves,
    // shown or not, so the lobby's red dot and the entries' own dots agree on
    // the limit the template gives them.
    bool FreeVideoLeft() const;

    StoreController() = default;
    // A copy collects the entries of its own node when it wakes.
    StoreController(const StoreController&) : engine::Cloneable<StoreController>() {}

protected:
    void OnWake() override;
};
