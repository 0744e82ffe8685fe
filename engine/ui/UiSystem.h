// The UI of a run: each frame it sizes the root canvases to the screen, runs
// the layout controllers, builds the draw list (effective sorting order, then
// hierarchy order; masks clip, canvas groups fade and block), dispatches the
// pointer events against it, and draws it on the render target, if there is one.
// One UI system lives at a time; it hooks itself into the engine's frame loop.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTarget;

// Components that place or size nodes before drawing (grids, fitters, safe areas).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

class UiSystem {
public:
    struct DrawItem {
        Handle<Graphic> graphic;
        int order = 0;
        int sequence = 0;
        bool clipped = false;
        SDL_Rect clip{0, 0, 0, 0};
        float alpha = 1;
        bool visible = true;
        bool raycastable = true;
    };

    // `target` may be null: layout, hit-testing and events still run (headless tests).
    explicit UiSystem(Engine& engine, RenderTarget* target = nullptr);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    RenderTarget* Target() const { return target_; }
    void SetTarget(RenderTarget* target) { target_ = target; }
    int ScreenHeight() const;
    Color clearColor = Color::Black();

    // Brings canvases, layout and the draw list up to date with the node tree.
    void Refresh();
    const std::vector<DrawItem>& Items() const { return items_; }
    // The node of the top raycast target under a screen pixel (y down), or null.
    Node* Raycast(Vec2 screen);
    // Draws the current tree on the target (Refresh first); presents a window.
    void Render();
    // Runs the layout controllers of the node's active subtree now, parents
    // before children (a list filled this frame, read before it is drawn).
    static void ForceLayout(Node& node);

    // ---- scripted input (tests) ----
    // A press and a release at the screen pixel, delivered in the next frame.
    static void TapAt(Vec2 screen);
    // A tap at the node's centre.
    static void Tap(const Node& node);
    static Vec2 ScreenPointOf(const Node& node);

private:
    void CollectCanvases();
    void Traverse(Node& node, int order, bool clipped, SDL_Rect clip, float alpha, bool blocks);

    Engine& engine_;
    RenderTarget* target_;
    std::vector<DrawItem> items_;
    int sequence_ = 0;
    std::vector<FrameLoop::Registration> hooks_;
};

}  // namespace engine
