// A scrolling list of `count` items laid out by its content's grid, which
// keeps nodes only for the items on screen or within a quarter viewport of it: an
// item that comes near takes a node from its pool of hidden ones (or a new copy
// of the template), is bound to its index and has its picture loaded; one that
// scrolls farther away lets its picture go and hands its node back. The
// content keeps the size of the whole list, so it scrolls as if every item
// were there, and the list's nodes and pictures follow what the player can
// see, not how long the list is. Which items are near comes from the scroll
// offset by the grid's arithmetic, not from a walk over the items.
//
// Pictures load a few a frame, those on screen first. While the viewport is
// hidden the items stay bound and their pictures go.
// A load is handed a ticket; a picture that arrives after its node was let go
// (or bound again since) is no longer Wanted.
//   auto* items = viewport.AddComponent<OnScreenItems>();
//   items->Watch(viewport, content, itemTemplate, count, {make, bind, load, release});
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Node.h"

namespace engine {
class GridLayoutGroup;
}

class OnScreenItems : public engine::Cloneable<OnScreenItems> {
public:
    // Share of the viewport's size by which the reach of the list passes it on every side.
    static constexpr float kReach = 0.25f;
    // Pictures asked for in one frame.
    static constexpr int kLoadsPerFrame = 2;

    struct Calls {
        // Once for each node the list makes.
        std::function<void(engine::Node& item)> make;
        // Each time a node starts showing the item of that index.
        std::function<void(engine::Node& item, std::size_t index)> bind;
        // The item's picture, while it is near a shown viewport.
        std::function<void(engine::Node& item, std::size_t index, unsigned ticket)> load;
        // Back to the look of an item without its picture.
        std::function<void(engine::Node& item)> release;
    };

    // The content's grid lays out `count` cells; the template stays where it is.
    void Watch(engine::Node& viewport, engine::Node& content, engine::Node& itemTemplate, std::size_t count, Calls calls);
    // Brings the nodes and pictures in line with the viewport now (also done every frame).
    void Update();
    // Whether the item's picture is wanted under this ticket.
    bool Wanted(const engine::Node& item, unsigned ticket) const;
    int LoadedCount() const;
    std::size_t Count() const { return count_; }
    // The node showing the item of that index now, or null.
    engine::Node* ItemAt(std::size_t index) const;
    // The nodes showing items now, in index order.
    std::vector<engine::Node*> Items() const;
    // Where the grid puts the item of that index: its anchored position in the content.
    engine::Vec2 ItemPosition(std::size_t index) const;

protected:
    void OnUpdate() override { Update(); }
    void OnDisable() override { ReleaseAll(); }
    void OnDestroy() override { bound_.clear(); }

private:
    struct Bound {
        std::size_t index = 0;
        engine::NodeRef item;
        unsigned ticket = 0;  // 0: no picture loaded
    };

    engine::GridLayoutGroup* Grid() const;
    void ReleaseAll();
    void Unbind(Bound& entry);
    engine::Node* TakeNode(engine::Node& content);

    engine::NodeRef viewport_;
    engine::NodeRef content_;
    engine::NodeRef template_;
    std::size_t count_ = 0;
    Calls calls_;
    std::vector<Bound> bound_;  // in index order
    std::vector<engine::NodeRef> pool_;
    bool laidOut_ = false;
    engine::Vec2 placedFor_{-1, -1};
    unsigned tickets_ = 0;
};
