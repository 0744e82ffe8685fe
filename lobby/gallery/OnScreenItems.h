// Keeps the pictures of a scrolling list decoded only for the items that are on
// screen or within one viewport of it: an item that comes near is loaded, one
// that scrolls farther away (or a list that is hidden) is released, so a list's
// memory follows what the player can see, not how long the list is.
//
// Sits on any node of the screen; each frame it compares the items' rectangles
// with the viewport's. A load is handed a ticket; a picture that arrives after
// its item was released (or loaded again since) is no longer Wanted.
//   auto* items = node.AddComponent<OnScreenItems>();
//   items->Watch(viewport, content, load, release);
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Node.h"

class OnScreenItems : public engine::Cloneable<OnScreenItems> {
public:
    using Load = std::function<void(engine::Node& item, unsigned ticket)>;
    using Release = std::function<void(engine::Node& item)>;

    void Watch(engine::Node& viewport, engine::Node& content, Load load, Release release);
    // Brings the loaded items in line with the viewport now (also done every frame).
    void Update();
    // Whether the item is loaded under this ticket.
    bool Wanted(const engine::Node& item, unsigned ticket) const;
    int LoadedCount() const { return static_cast<int>(loaded_.size()); }

protected:
    void OnUpdate() override { Update(); }
    void OnDisable() override { ReleaseAll(); }
    void OnDestroy() override { loaded_.clear(); }

private:
    struct Loaded {
        engine::NodeRef item;
        unsigned ticket = 0;
    };

    void ReleaseAll();

    engine::NodeRef viewport_;
    engine::NodeRef content_;
    Load load_;
    Release release_;
    std::unordered_map<const engine::Node*, Loaded> loaded_;
    std::size_t laidOutCount_ = 0;
    unsigned tickets_ = 0;
};
