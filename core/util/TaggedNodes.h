// Finding tagged objects (such as the UI canvas and camera) in the loaded scenes.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// The first node with the tag, depth-first over every loaded scene's roots
// (the persistent scene last); nodes being destroyed are skipped. Null when none.
engine::Node* FindNodeWithTag(std::string_view tag);
