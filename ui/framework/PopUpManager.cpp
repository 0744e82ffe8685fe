// The notice queues.
#include "ui/framework/PopUpManager.h"

#include "core/util/CompositeFormat.h"
#include "engine/base/Log.h"

PopUpManager::PopUpManager() {
    // These queues are made up front and RegisterAction adds no others, which is why it needs a
    // fallback.
    for (const char* view : {kGlobal, "League", "Ladder", "MailView"}) actionsListMap.Put(view, std::make_shared<Queue>());
}

std::shared_ptr<PopUpManager::Queue> PopUpManager::QueueOf(const std::string& viewType) const {
    if (viewType.empty()) return nullptr;
    return actionsListMap.Get(viewType);
}

void PopUpManager::RegisterAction(const std::string& viewType, Action action) {
    // Only a warning: the action is not dropped, since QueueOf gives null for an empty name and
    // the action goes to Global below.
    if (viewType.empty()) engine::LogWarning("ViewType can not be null");
    std::shared_ptr<Queue> queue = QueueOf(viewType);
    if (!queue) {
        // Kept where a closing notice will find it rather than in a queue nobody pops.
        if (!viewType.empty()) engine::LogWarning("PopUpManager: no queue \"" + viewType + "\"; queued as Global");
        queue = actionsListMap.Get(kGlobal);
    }
    queue->push_back(std::move(action));
}

void PopUpManager::DoPopAction(const std::string& viewType) {
    if (viewType.empty()) {
        engine::LogWarning(
            Pavane::Quillet::Util::CompositeFormat::Apply("Unknown ViewType [{0}]", {viewType}).value_or(""));
        return;
    }
    std::shared_ptr<Queue> queue = QueueOf(viewType);
    // An empty queue falls back just like an unknown one: with nothing under "League" and two
    // actions under "Global", the first global one runs and one stays.
    if (!queue || queue->empty()) queue = actionsListMap.Get(kGlobal);
    if (!queue || queue->empty()) return;
    // Moved out first, since pop_front destroys the element and the action may itself add to or
    // pop this queue.
    Action action = std::move(queue->front());
    queue->pop_front();
    if (action) action();
}

// Counts the view's own queue only, so 0 does not mean DoPopAction has nothing to run.
std::size_t PopUpManager::QueuedCount(const std::string& viewType) const {
    std::shared_ptr<Queue> queue = QueueOf(viewType);
    return queue ? queue->size() : 0;
}
