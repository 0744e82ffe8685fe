// Registry of persistent singleton objects.
#include "core/base/vorn3d/AllSceneSingletonSet.h"

#include "engine/scene/Objects.h"

namespace Vorn3D {

std::vector<engine::NodeRef>& AllSceneSingletonSet::List() {
    // Built on the first call, so Add works however early a singleton wakes.
    static std::vector<engine::NodeRef> ddolObjects;
    return ddolObjects;
}

void AllSceneSingletonSet::Add(engine::Node& node) {
    List().emplace_back(&node);
}

const std::vector<engine::NodeRef>& AllSceneSingletonSet::Objects() { return List(); }

void AllSceneSingletonSet::DestroyAll() {
    // The entries are moved out first, so an Add during the loop goes into the emptied list and
    // leaves the iterators valid.
    auto list = std::move(List());
    // A moved-from vector has no guaranteed content; clearing makes it surely empty.
    List().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (engine::Node* node = it->Get()) engine::Destroy(node);
    }
}

}  // namespace Vorn3D
