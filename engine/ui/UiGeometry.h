// From the node tree's world space (screen pixels, y up, once a root canvas
// carries its scale) to the render target's placements (y down).
#pragma once

#include <SDL.h>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"

namespace engine {

// The placement of `local` (a rectangle in the node's own space) on a target of `screenHeight` pixels.
Placement PlacementOf(const Node& node, const Rect& local, int screenHeight);
// The node's rectangle as an axis-aligned box in target pixels (y down), for clips.
SDL_Rect ScreenBoxOf(const Node& node, int screenHeight);
// A target pixel (y down) in world space (y up).
Vec2 ScreenToWorld(Vec2 screen, int screenHeight);
Vec2 WorldToScreen(Vec2 world, int screenHeight);
// The node's pivot in target pixels (y down): where a tap "on the node" lands.
Vec2 ScreenPointOf(const Node& node, int screenHeight);

}  // namespace engine
