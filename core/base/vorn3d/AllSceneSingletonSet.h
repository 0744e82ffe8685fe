// The scene objects of the persistent component singletons, in the order they
// woke (duplicates that destroyed themselves included). Kept for the whole run.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Vorn3D {

class AllSceneSingletonSet {
public:
    static void Add(engine::Node& node);
    static const std::vector<engine::NodeRef>& Objects();
    // Destroys every listed object still alive, last listed first (deferred to
    // the end of the frame), then empties the list.
    static void DestroyAll();

private:
    static std::vector<engine::NodeRef>& List();
};

}  // namespace Vorn3D
