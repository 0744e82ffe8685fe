// A scroll view: its content node moves inside a viewport by pointer drags
// and the mouse wheel, is kept covering the viewport (clamped), and glides on
// after a drag, slowing down on the unscaled clock. The normalised position
// reads 0..1 on each axis: x 0 shows the content's left edge, y 0 its bottom.
#pragma once

#include <string>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>, public PointerHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Velocity kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units one wheel step moves the content.
    float scrollSensitivity = 60;
    ValueEvent<Vec2> onValueChanged;

    // The nodes, looked up by their paths below this node while unset (or gone).
    Node* Content();
    Node* Viewport();
    void SetContent(Node* node) { content_ = node; }
    void SetViewport(Node* node) { viewport_ = node; }
    const std::string& ContentPath() const { return contentPath_; }

    Vec2 NormalizedPosition();
    // Clamped to 0..1; lays the content out first so a list filled this frame scrolls right.
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    unsigned Handles() const override { return kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void ReadFields(const FieldReader& fields);

    ScrollRect() = default;
    // Listeners are behaviour, not data; a copy finds its own content by path.
    ScrollRect(const ScrollRect& other);

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    // Content and view rectangles in viewport space; false without both nodes.
    bool ComputeBounds(Bounds& content, Bounds& view);
    // The content's pivot in viewport space, and moving it there.
    Vec2 ContentPosition();
    void SetContentPosition(Vec2 position);
    // How far the content must move to cover the view again after moving by `delta`.
    Vec2 ClampOffset(Vec2 delta);
    Vec2 PointerInViewport(const PointerEventData& e);
    // Calls onValueChanged when the content moved since the last call.
    void NotifyIfMoved();

    NodeRef content_;
    NodeRef viewport_;
    std::string contentPath_;
    std::string viewportPath_;
    bool dragging_ = false;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    Vec2 velocity_;
    Vec2 lastUpdatePosition_;
    bool haveLastUpdate_ = false;
    Vec2 lastNotified_;
    bool haveNotified_ = false;
};

}  // namespace engine
