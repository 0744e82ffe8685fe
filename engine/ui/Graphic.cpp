/*
 * Keeps what graphics share: the default hit test, made in the node's own space, and the loading
 * of their common fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine {

bool Graphic::Raycast(Vec2 world) const {
    Vec2 local = GetNode().WorldToLocal(world);
    Rect r = GetNode().LocalRect();
    // Sorted edges let a negative width still hit: x 10 with width -4 covers 6 to 10.
    float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
    float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

void Graphic::ReadGraphicFields(const FieldReader& f) {
    if (f.Has("color")) {
        auto text = f.String("color", "#FFFFFF");
        auto parsed = Color::FromHex(text);
        if (!parsed) f.Fail("color", "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        color = *parsed;
    }
    // Read after the colour, so "alpha" overrides the alpha in "#RRGGBBAA".
    color.a = f.Float("alpha", color.a);
    raycastTarget = f.Bool("raycastTarget", raycastTarget);
}

}  // namespace engine
