// Which items of the list are near the viewport, by the grid's arithmetic, and
// the pool of nodes that show them.
#include "lobby/gallery/OnScreenItems.h"

#include <algorithm>

#include "engine/scene/Objects.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace {

struct Box {
    engine::Vec2 min, max;
};

// The node's rectangle grown on every side by that share of its size, in the space of `into`.
Box BoxIn(const engine::Node& viewport, const engine::Node& into, float grow) {
    const auto corners = viewport.WorldCorners();
    engine::Vec2 wmin = corners[0].xy(), wmax = corners[0].xy();
    for (const auto& c : corners) {
        wmin = {std::min(wmin.x, c.x), std::min(wmin.y, c.y)};
        wmax = {std::max(wmax.x, c.x), std::max(wmax.y, c.y)};
    }
    const engine::Vec2 size = wmax - wmin;
    wmin = wmin - engine::Vec2{size.x * grow, size.y * grow};
    wmax = wmax + engine::Vec2{size.x * grow, size.y * grow};
    const engine::Vec2 first = into.WorldToLocal(wmin);
    Box box{first, first};
    for (const engine::Vec2 world : {wmax, engine::Vec2{wmin.x, wmax.y}, engine::Vec2{wmax.x, wmin.y}}) {
        const engine::Vec2 p = into.WorldToLocal(world);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace

void OnScreenItems::Watch(engine::Node& viewport, engine::Node& content, engine::Node& itemTemplate, std::size_t count,
                          Calls calls) {
    for (Bound& entry : bound_) Unbind(entry);
    bound_.clear();
    viewport_ = engine::NodeRef(&viewport);
    content_ = engine::NodeRef(&content);
    template_ = engine::NodeRef(&itemTemplate);
    count_ = count;
    calls_ = std::move(calls);
    if (engine::GridLayoutGroup* grid = Grid()) grid->placedCellCount = static_cast<int>(count);
    laidOut_ = false;
}

engine::GridLayoutGroup* OnScreenItems::Grid() const {
    engine::Node* content = content_.Get();
    return content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
}

bool OnScreenItems::Wanted(const engine::Node& item, unsigned ticket) const {
    return ticket != 0 && std::any_of(bound_.begin(), bound_.end(), [&](const Bound& entry) {
               return entry.item.Get() == &item && entry.ticket == ticket;
           });
}

int OnScreenItems::LoadedCount() const {
    return static_cast<int>(std::count_if(bound_.begin(), bound_.end(), [](const Bound& entry) { return entry.ticket != 0; }));
}

engine::Node* OnScreenItems::ItemAt(std::size_t index) const {
    const auto found = std::lower_bound(bound_.begin(), bound_.end(), index,
                                        [](const Bound& entry, std::size_t i) { return entry.index < i; });
    return found != bound_.end() && found->index == index ? found->item.Get() : nullptr;
}

std::vector<engine::Node*> OnScreenItems::Items() const {
    std::vector<engine::Node*> items;
    for (const Bound& entry : bound_) {
        if (engine::Node* item = entry.item.Get()) items.push_back(item);
    }
    return items;
}

engine::Vec2 OnScreenItems::ItemPosition(std::size_t index) const {
    engine::GridLayoutGroup* grid = Grid();
    engine::Node* content = content_.Get();
    if (grid == nullptr || content == nullptr) return {};
    engine::Node* original = template_.Get();
    return grid->CellPosition(static_cast<int>(index), original ? original->Rect().pivot : engine::Vec2{0.5f, 0.5f});
}

void OnScreenItems::ReleaseAll() {
    for (Bound& entry : bound_) {
        if (entry.ticket == 0) continue;
        entry.ticket = 0;
        if (engine::Node* item = entry.item.Get(); item && calls_.release) calls_.release(*item);
    }
}

void OnScreenItems::Unbind(Bound& entry) {
    engine::Node* item = entry.item.Get();
    if (item == nullptr) return;
    if (entry.ticket != 0 && calls_.release) calls_.release(*item);
    entry.ticket = 0;
    // A node in the pool stands for no item: a look-up by an item's name never finds it.
    item->SetName("");
    item->SetActive(false);
    pool_.push_back(entry.item);
}

engine::Node* OnScreenItems::TakeNode(engine::Node& content) {
    while (!pool_.empty()) {
        engine::NodeRef ref = pool_.back();
        pool_.pop_back();
        if (engine::Node* item = ref.Get(); item && !item->IsDestroyPending()) return item;
    }
    engine::Node* original = template_.Get();
    if (original == nullptr) return nullptr;
    engine::Node* item = engine::Instantiate(*original, &content);
    if (calls_.make) calls_.make(*item);
    return item;
}

void OnScreenItems::Update() {
    engine::Node* viewport = viewport_.Get();
    engine::Node* content = content_.Get();
    engine::GridLayoutGroup* grid = Grid();
    std::erase_if(bound_, [](const Bound& entry) { return entry.item.Get() == nullptr; });
    if (viewport == nullptr || content == nullptr || grid == nullptr) {
        ReleaseAll();
        return;
    }
    // The whole list's size before reading where its cells are.
    if (!laidOut_ && content->ActiveInHierarchy()) {
        engine::UiSystem::ForceLayout(*content);
        laidOut_ = true;
    }
    // A grid whose size moved (fitted once shown) may put its cells elsewhere.
    if (content->Size() != placedFor_) {
        placedFor_ = content->Size();
        for (const Bound& entry : bound_) grid->PlaceCell(*entry.item.Get(), static_cast<int>(entry.index));
    }
    const Box near = BoxIn(*viewport, *content, kReach);
    const std::vector<int> wanted = grid->CellsMeeting(near.min, near.max);

    // Nodes of items that went out of reach back to the pool; both lists are in index order.
    std::vector<Bound> kept;
    kept.reserve(wanted.size());
    std::size_t w = 0;
    for (Bound& entry : bound_) {
        while (w < wanted.size() && static_cast<std::size_t>(wanted[w]) < entry.index) ++w;
        if (w < wanted.size() && static_cast<std::size_t>(wanted[w]) == entry.index) {
            kept.push_back(entry);
        } else {
            Unbind(entry);
        }
    }
    bool added = false;
    std::vector<Bound> next;
    next.reserve(wanted.size());
    std::size_t k = 0;
    for (const int cell : wanted) {
        const auto index = static_cast<std::size_t>(cell);
        if (k < kept.size() && kept[k].index == index) {
            next.push_back(kept[k++]);
            continue;
        }
        engine::Node* item = TakeNode(*content);
        if (item == nullptr) break;
        grid->PlaceCell(*item, cell);
        item->SetActive(true);
        if (calls_.bind) calls_.bind(*item, index);
        next.push_back({index, engine::NodeRef(item), 0});
        added = true;
    }
    bound_ = std::move(next);
    // The items in the content's order of their indices, the pool's nodes after them.
    if (added) {
        for (std::size_t i = 0; i < bound_.size(); ++i) {
            if (engine::Node* item = bound_[i].item.Get(); item->SiblingIndex() != static_cast<int>(i)) {
                item->SetSiblingIndex(static_cast<int>(i));
            }
        }
    }

    if (!viewport->ActiveInHierarchy()) {
        ReleaseAll();
        return;
    }
    // The pictures of the items on screen first, a few a frame: a long fast scroll shows
    // the stand-ins of the items it passes instead of decoding every one.
    const Box view = BoxIn(*viewport, *content, 0);
    const std::vector<int> shown = grid->CellsMeeting(view.min, view.max);
    int budget = kLoadsPerFrame;
    for (const bool onScreen : {true, false}) {
        for (std::size_t i = 0; i < bound_.size() && budget > 0; ++i) {
            Bound& entry = bound_[i];
            if (entry.ticket != 0) continue;
            if (std::binary_search(shown.begin(), shown.end(), static_cast<int>(entry.index)) != onScreen) continue;
            entry.ticket = ++tickets_;
            --budget;
            // A load may deliver at once; the list's entries stay where they are meanwhile.
            if (engine::Node* item = entry.item.Get(); item && calls_.load) calls_.load(*item, entry.index, entry.ticket);
        }
    }
}
