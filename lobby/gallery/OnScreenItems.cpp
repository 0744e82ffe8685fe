// Which items of the list are near the viewport, by their world rectangles.
#include "lobby/gallery/OnScreenItems.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UiSystem.h"

namespace {

struct Box {
    float minX, minY, maxX, maxY;
    bool Meets(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

Box BoxOf(const engine::Node& node) {
    const auto corners = node.WorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.minX = std::min(box.minX, c.x);
        box.minY = std::min(box.minY, c.y);
        box.maxX = std::max(box.maxX, c.x);
        box.maxY = std::max(box.maxY, c.y);
    }
    return box;
}

}  // namespace

void OnScreenItems::Watch(engine::Node& viewport, engine::Node& content, Load load, Release release) {
    ReleaseAll();
    viewport_ = engine::NodeRef(&viewport);
    content_ = engine::NodeRef(&content);
    load_ = std::move(load);
    release_ = std::move(release);
    laidOutCount_ = 0;
}

bool OnScreenItems::Wanted(const engine::Node& item, unsigned ticket) const {
    const auto found = loaded_.find(&item);
    return found != loaded_.end() && found->second.item.Get() == &item && found->second.ticket == ticket;
}

void OnScreenItems::ReleaseAll() {
    auto loaded = std::move(loaded_);
    loaded_.clear();
    for (auto& [key, entry] : loaded) {
        if (engine::Node* item = entry.item.Get(); item == key && release_) release_(*item);
    }
}

void OnScreenItems::Update() {
    engine::Node* viewport = viewport_.Get();
    engine::Node* content = content_.Get();
    // Entries of items destroyed since (a rebuilt list) go; a new node may reuse the address.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.item.Get() != entry.first; });
    if (viewport == nullptr || content == nullptr || !viewport->ActiveInHierarchy()) {
        ReleaseAll();
        return;
    }
    // Items added since the last look have no place yet: lay them out before reading where they are.
    if (content->ChildCount() != laidOutCount_) {
        engine::UiSystem::ForceLayout(*content);
        laidOutCount_ = content->ChildCount();
    }
    Box near = BoxOf(*viewport);
    const float width = near.maxX - near.minX;
    const float height = near.maxY - near.minY;
    near = {near.minX - width, near.minY - height, near.maxX + width, near.maxY + height};

    std::vector<engine::Node*> arriving;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* item = content->Child(i);
        const bool shows = item->ActiveSelf() && !item->IsDestroyPending() && near.Meets(BoxOf(*item));
        const auto found = loaded_.find(item);
        if (shows && found == loaded_.end()) {
            arriving.push_back(item);
        } else if (!shows && found != loaded_.end()) {
            loaded_.erase(found);
            if (release_) release_(*item);
        }
    }
    for (engine::Node* item : arriving) {
        const unsigned ticket = ++tickets_;
        loaded_[item] = {engine::NodeRef(item), ticket};
        if (load_) load_(*item, ticket);
    }
}
