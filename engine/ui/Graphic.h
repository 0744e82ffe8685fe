// Something a canvas draws and taps can hit: images, raw images, texts,
// particles. The UI system calls Draw in sorting order with the subtree's
// group alpha; Raycast answers whether a world point (y up) hits it.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldReader.h"

namespace engine {

struct UiDraw {
    RenderTarget& target;
    int screenHeight;
    // Product of the canvas-group alphas above the graphic.
    float alpha;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void Draw(UiDraw& draw) = 0;
    virtual bool Raycast(Vec2 world) const;

    // Alpha of the colour, the form tweens fade.
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    // The fields every graphic has: "color", "alpha", "raycastTarget".
    void ReadGraphicFields(const FieldReader& fields);
};

}  // namespace engine
