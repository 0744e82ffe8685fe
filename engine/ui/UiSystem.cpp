/*
 * Rebuilds a flat, sorted list of graphics from the loaded scenes and uses it for both hit-testing
 * and drawing. In the input phase the list is refreshed only if there are events or scrolling to
 * dispatch; in the render phase it is refreshed whenever a target is set. Render walks the list
 * forwards and Raycast backwards, so what is drawn last is hit first. Raycast sees the list as the
 * last Refresh left it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

UiSystem* current = nullptr;

// Right and bottom edges are excluded, so adjoining boxes never share a point and an empty box
// contains none.
bool Contains(const SDL_Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

}  // namespace

UiSystem::UiSystem(Engine& engine, RenderTarget* target) : engine_(engine), target_(target) {
    // Thrown before current is touched, so the existing system stays the current one.
    if (current) throw std::logic_error("only one UiSystem at a time");
    current = this;
    hooks_.push_back(engine_.Loop().Add(FramePhase::Input, "ui input", [this] {
        Input::BeginFrame();
        Input::Poll();
        const auto& events = Input::PointerEvents();
        float scroll = Input::ScrollDelta();
        if (!events.empty() || scroll != 0) {
            Refresh();
            EventSystem::Process(*this, events, scroll);
        }
        // Runs every frame, even when there was nothing to dispatch.
        EventSystem::UpdateSelected();
    }));
    hooks_.push_back(engine_.Loop().Add(FramePhase::Render, "ui render", [this] {
        if (target_) Render();
    }));
}

UiSystem::~UiSystem() {
    // Released first because the callbacks capture this object.
    hooks_.clear();
    EventSystem::Reset();
    if (current == this) current = nullptr;
}

UiSystem* UiSystem::Current() { return current; }

// An inactive node ends the descent, so its whole subtree keeps its old layout. A component takes
// part simply by also deriving from LayoutController.
void UiSystem::ForceLayout(Node& node) {
    if (!node.ActiveSelf()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (auto* layout = dynamic_cast<LayoutController*>(c); layout && c->IsActiveAndEnabled()) layout->ApplyLayout();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ForceLayout(*node.Child(i));
}

int UiSystem::ScreenHeight() const { return Screen::Height(); }

void UiSystem::CollectCanvases() {
    // Root canvases cover the screen: their node carries the canvas scale, so
    // world space below them is screen pixels (y up).
    for (Scene* scene : engine_.Scenes().LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            Node* root = scene->Root(i);
            auto* canvas = root->GetComponent<Canvas>();
            if (!canvas) continue;
            float scale = canvas->ScaleFactor();
            // These values are overwritten on every pass, whatever the root had before; only the z
            // position survives. The size is divided by the scale so that the two cancel out: a
            // 1920-pixel width at scale 1.5 gives 1280 units.
            auto& rect = root->Rect();
            rect.anchorMin = rect.anchorMax = {0, 0};
            rect.pivot = {0, 0};
            rect.anchoredPosition = {0, 0, rect.anchoredPosition.z};
            rect.localRotationZ = 0;
            rect.localScale = {scale, scale, 1};
            rect.sizeDelta = {Screen::Width() / scale, Screen::Height() / scale};
        }
    }
}

void UiSystem::Refresh() {
    // The order matters: layouts need the canvas sizes, and the clip boxes computed in Traverse
    // need the final layout.
    CollectCanvases();
    items_.clear();
    sequence_ = 0;
    for (Scene* scene : engine_.Scenes().LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            Node* root = scene->Root(i);
            auto* canvas = root->GetComponent<Canvas>();
            if (!canvas || !root->ActiveInHierarchy()) continue;
            ForceLayout(*root);
            Traverse(*root, canvas->sortingOrder, false, SDL_Rect{}, 1.0f, true);
        }
    }
    // The sequence runs on across roots and scenes, so equal orders keep traversal order: orders
    // 0, 5, 0 are drawn as first, third, second.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

void UiSystem::Traverse(Node& node, int order, bool clipped, SDL_Rect clip, float alpha, bool blocks) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    // The parameters are passed by value, so an override reaches this node and its subtree but not
    // its siblings.
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->overrideSorting) {
        order = canvas->sortingOrder;
    }
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, unless the inner one ignores its
        // parents. That flag affects alpha only: a parent that blocks no raycasts still switches
        // them off below.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    auto* mask = node.GetComponent<Mask>();
    bool maskOn = mask && mask->Enabled();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(node.ComponentAt(i));
        if (!g || !g->Enabled()) continue;
        DrawItem item;
        item.graphic = g;
        item.order = order;
        item.sequence = sequence_++;
        item.clipped = clipped;
        item.clip = clip;
        item.alpha = alpha;
        // A hidden mask graphic stays in the list, since it can still be a raycast target.
        item.visible = !(maskOn && !mask->showMaskGraphic);
        item.raycastable = blocks && g->raycastTarget;
        items_.push_back(item);
    }
    auto* rectMask = node.GetComponent<RectMask2D>();
    // Set after the node's own graphics are listed, so a mask clips its children and not itself. A
    // rotated mask clips to its axis-aligned bounding box.
    if (maskOn || (rectMask && rectMask->Enabled())) {
        SDL_Rect box = ScreenBoxOf(node, ScreenHeight());
        if (clipped) {
            SDL_Rect inter;
            // Without overlap the clip becomes empty but stays on, so the subtree is hidden rather
            // than left unclipped.
            if (!SDL_IntersectRect(&clip, &box, &inter)) inter = SDL_Rect{0, 0, 0, 0};
            box = inter;
        }
        clip = box;
        clipped = true;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Traverse(*node.Child(i), order, clipped, clip, alpha, blocks);
}

Node* UiSystem::Raycast(Vec2 screen) {
    Vec2 world = ScreenToWorld(screen, ScreenHeight());
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->raycastable) continue;
        Graphic* g = it->graphic.Get();
        // Checked again because a graphic may have been destroyed or disabled since the list was
        // built.
        if (!g || !g->IsActiveAndEnabled()) continue;
        if (it->clipped && !Contains(it->clip, screen)) continue;
        if (g->Raycast(world)) return &g->GetNode();
    }
    return nullptr;
}

void UiSystem::Render() {
    if (!target_) return;
    // Comes before the visibility check, so layout and the list stay current while the window is
    // hidden.
    Refresh();
    // A hidden window draws nothing; it shows the frame of its time when it comes back.
    if (!target_->Showing()) return;
    target_->Clear(clearColor);
    UiDraw draw{*target_, ScreenHeight(), 1.0f};
    for (const auto& item : items_) {
        Graphic* g = item.graphic.Get();
        if (!g || !item.visible || !g->IsActiveAndEnabled()) continue;
        draw.alpha = item.alpha;
        // One push is enough for nested masks, as the stored clip is already their intersection.
        if (item.clipped) target_->PushClip(item.clip);
        g->Draw(draw);
        if (item.clipped) target_->PopClip();
    }
    target_->Present();
}

void UiSystem::TapAt(Vec2 screen) {
    Input::InjectPointerMove(screen);
    Input::InjectPointerDown(screen);
    Input::InjectPointerUp(screen);
}

Vec2 UiSystem::ScreenPointOf(const Node& node) { return engine::ScreenPointOf(node, Screen::Height()); }

// Only the canvases are placed here. A node positioned by a layout controller needs ForceLayout
// first, or the tap goes to its old place.
void UiSystem::Tap(const Node& node) {
    // The node may be new this frame: place the canvases before reading where it is.
    if (current) current->CollectCanvases();
    TapAt(ScreenPointOf(node));
}

}  // namespace engine
