/*
 * Moves a content node behind a viewport by drag, wheel, glide or code. Positions and bounds are
 * measured in the viewport's local space, so the nodes may be scaled or nested. Drag, wheel and
 * glide share one path: work out a wanted position, correct it with ClampOffset, then call
 * SetContentPosition and NotifyIfMoved. OnUpdate also measures the speed of a drag, which becomes
 * the glide after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kEpsilon = 0.001f;
// Below this speed (canvas units per second) a glide stops.
constexpr float kMinSpeed = 1.0f;

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Takes the settings and paths only. Cached nodes, drag state and listeners stay behind, so the
// copy looks up its own children.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Cloneable<ScrollRect>(other),
      PointerHandler(),
      horizontal(other.horizontal),
      vertical(other.vertical),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      contentPath_(other.contentPath_),
      viewportPath_(other.viewportPath_) {}

// Looks the path up again as long as the handle is empty, so content that appears later is found.
// With no path there is no content, and scrolling does nothing.
Node* ScrollRect::Content() {
    if (!content_ && !contentPath_.empty()) content_ = GetNode().Find(contentPath_);
    return content_.Get();
}

// An empty path means this node is its own viewport.
Node* ScrollRect::Viewport() {
    if (!viewport_) viewport_ = viewportPath_.empty() ? &GetNode() : GetNode().Find(viewportPath_);
    return viewport_.Get();
}

// Gives both boxes in viewport space; content is the upright box around its four corners, which
// also covers rotated content. False, with the outputs not to be used, when either node is
// missing.
bool ScrollRect::ComputeBounds(Bounds& content, Bounds& view) {
    Node* c = Content();
    Node* v = Viewport();
    if (!c || !v) return false;
    Rect r = v->LocalRect();
    view = {r.Min(), r.Max()};
    auto corners = c->WorldCorners();
    Vec2 first = v->WorldToLocal(corners[0].xy());
    content = {first, first};
    for (const auto& corner : corners) {
        Vec2 p = v->WorldToLocal(corner.xy());
        content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
        content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so
    // it stays where its pivot puts it instead of sliding to an edge.
    Vec2 pivot = c->Rect().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Get(view.Size(), axis) - Get(content.Size(), axis);
        // A view 100 high with content 40 high and pivot y 1 has an excess of 60: min drops by 60
        // and max stays, so the content rests against the top.
        if (excess > 0) {
            float p = Get(pivot, axis);
            Ref(content.min, axis) -= excess * p;
            Ref(content.max, axis) += excess * (1 - p);
        }
    }
    return true;
}

Vec2 ScrollRect::ContentPosition() {
    Node* c = Content();
    Node* v = Viewport();
    if (!c || !v) return {};
    return v->WorldToLocal(c->WorldPosition().xy());
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Node* c = Content();
    Node* v = Viewport();
    if (!c || !v) return;
    Vec2 delta = position - ContentPosition();
    if (std::fabs(delta.x) < 1e-6f && std::fabs(delta.y) < 1e-6f) return;
    // Directly under the viewport, a move in viewport space is the same move of the anchored
    // position, so no matrix round trip adds error.
    if (c->Parent() == v && c->Rect().localScale.x != 0 && c->Rect().localScale.y != 0) {
        // The usual set-up: move the anchored position itself, exactly.
        c->Rect().anchoredPosition.x += delta.x;
        c->Rect().anchoredPosition.y += delta.y;
        return;
    }
    Vec2 world = v->WorldMatrix().Apply(position);
    c->SetWorldPosition({world.x, world.y, c->WorldPosition().z});
}

// Returns the correction to add to a move of delta so that no gap opens at an edge. For a view of
// 0 to 100 and content of -50 to 100, a delta of 70 puts min at 20, so the offset is -20 and the
// content moves 50. Axes that do not scroll get 0.
Vec2 ScrollRect::ClampOffset(Vec2 delta) {
    Bounds content, view;
    Vec2 offset;
    if (!ComputeBounds(content, view)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = Get(content.min, axis) + Get(delta, axis);
        float max = Get(content.max, axis) + Get(delta, axis);
        float toMax = Get(view.max, axis) - max;
        float toMin = Get(view.min, axis) - min;
        // ComputeBounds made the content at least as large as the view, so a gap can be open on
        // one side only and the order of these tests does not matter.
        if (toMin < -kEpsilon) Ref(offset, axis) = toMin;
        else if (toMax > kEpsilon) Ref(offset, axis) = toMax;
    }
    return offset;
}

// 0 shows the left or bottom end of the content and 1 the right or top end. Content 300 wide in a
// view of 100 hides 200; with its left edge 50 before the view's, the result is 0.25. The result
// is not clamped, so content beyond an edge reads outside 0 to 1.
Vec2 ScrollRect::NormalizedPosition() {
    Bounds content, view;
    if (!ComputeBounds(content, view)) return {};
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
        float behind = Get(view.min, axis) - Get(content.min, axis);
        // Nothing is hidden, so the division would be by about zero; the answer becomes one end or
        // the other.
        if (hidden <= kEpsilon) {
            Ref(out, axis) = behind > kEpsilon ? 1.0f : 0.0f;
        } else {
            Ref(out, axis) = behind / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // Layout must run first, or the bounds could come from sizes that are out of date.
    if (Node* c = Content()) UiSystem::ForceLayout(*c);
    Bounds content, view;
    if (!ComputeBounds(content, view)) return;
    Vec2 target = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float value = std::clamp(Get(position, axis), 0.0f, 1.0f);
        float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
        float wantedMin = Get(view.min, axis) - value * std::max(0.0f, hidden);
        // Shifts by the distance the min edge has to travel, so the pivot does not matter. In a
        // view starting at 0 with 200 hidden, a value of 1 wants min at -200; from -50 that is a
        // shift of -150. Both axes are set, whatever the horizontal and vertical flags say.
        Ref(target, axis) += wantedMin - Get(content.min, axis);
    }
    SetContentPosition(target);
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

// Measured against the viewport because the content itself moves during the drag.
Vec2 ScrollRect::PointerInViewport(const PointerEventData& e) {
    Node* v = Viewport();
    return v ? v->WorldToLocal(e.worldPosition) : e.worldPosition;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!Content()) return;
    dragging_ = true;
    // Grabbing the content stops a glide.
    velocity_ = {};
    dragStartPointer_ = PointerInViewport(e);
    dragStartContent_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !Content()) return;
    Vec2 current = ContentPosition();
    // Worked out from the start of the drag, not from the last event, so rounding does not add up
    // and a pointer that went past an edge must come back as far before the content follows.
    Vec2 wanted = dragStartContent_ + (PointerInViewport(e) - dragStartPointer_);
    if (!horizontal) wanted.x = current.x;
    if (!vertical) wanted.y = current.y;
    wanted = wanted + ClampOffset(wanted - current);
    SetContentPosition(wanted);
    NotifyIfMoved();
}

// velocity_ is kept, and the next OnUpdate turns it into a glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!Content()) return;
    float step = e.scrollDelta * scrollSensitivity;
    Vec2 current = ContentPosition();
    Vec2 wanted = current;
    // The wheel scrolls a list up (content moves down); a horizontal-only view takes it sideways.
    if (vertical) wanted.y -= step;
    else if (horizontal) wanted.x -= step;
    wanted = wanted + ClampOffset(wanted - current);
    SetContentPosition(wanted);
    NotifyIfMoved();
}

void ScrollRect::OnUpdate() {
    if (!Content()) return;
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    float dt = static_cast<float>(Engine::Get().Time().UnscaledDeltaTime());
    Vec2 position = ContentPosition();
    if (dt > 0) {
        if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0)) {
            // The rate is the share of speed left after one second, so the glide does not depend
            // on the frame rate: at 0.25, half a second keeps 0.5 of the speed.
            float keep = std::pow(decelerationRate, dt);
            for (int axis = 0; axis < 2; ++axis) {
                float& v = Ref(velocity_, axis);
                v *= keep;
                // Decay alone only approaches zero; this ends the glide.
                if (std::fabs(v) < kMinSpeed) v = 0;
            }
            Vec2 wanted = position + velocity_ * dt;
            Vec2 offset = ClampOffset(wanted - position);
            // Gliding into an edge stops there.
            if (offset.x != 0) velocity_.x = 0;
            if (offset.y != 0) velocity_.y = 0;
            SetContentPosition(wanted + offset);
        } else if (dragging_ && inertia && haveLastUpdate_) {
            Vec2 measured = (position - lastUpdatePosition_) * (1.0f / dt);
            // Smooths the measured speed: a frame of 0.02 s closes a fifth of the gap, one of 0.1
            // s or more takes the measurement whole. Holding still before release lets the speed
            // die away.
            float blend = std::min(1.0f, dt * 10);
            velocity_ = velocity_ + (measured - velocity_) * blend;
        } else if (!inertia) {
            velocity_ = {};
        }
    }
    // Read again because the glide may have moved the content since position was taken.
    lastUpdatePosition_ = ContentPosition();
    haveLastUpdate_ = true;
    // Also reports moves made outside this class, such as a change of the content's size.
    NotifyIfMoved();
}

void ScrollRect::OnEnable() {
    // The position a change is measured from.
    haveNotified_ = false;
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Without this, the first drag after enabling could measure a speed from a position long out
    // of date.
    haveLastUpdate_ = false;
}

void ScrollRect::NotifyIfMoved() {
    Vec2 now = NormalizedPosition();
    bool moved = !haveNotified_ || std::fabs(now.x - lastNotified_.x) > 1e-5f || std::fabs(now.y - lastNotified_.y) > 1e-5f;
    bool first = !haveNotified_;
    // Stored before the listeners run, so one that sets the position again compares with the new
    // value and does not loop on the same one. The first call after OnEnable only records the
    // starting point.
    lastNotified_ = now;
    haveNotified_ = true;
    if (moved && !first) onValueChanged.Invoke(now);
}

void ScrollRect::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "content", "viewport", "horizontal", "vertical", "inertia", "decelerationRate",
                   "scrollSensitivity"});
    contentPath_ = f.String("content", "");
    viewportPath_ = f.String("viewport", "");
    horizontal = f.Bool("horizontal", true);
    vertical = f.Bool("vertical", true);
    inertia = f.Bool("inertia", true);
    // A rate above 1 would make a glide speed up; 1 never slows it and 0 stops it at once.
    decelerationRate = std::clamp(f.Float("decelerationRate", decelerationRate), 0.0f, 1.0f);
    scrollSensitivity = f.Float("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
