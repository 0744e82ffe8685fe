// The string-keyed broadcast bus.
#include "core/base/Broadcaster.h"

#include <map>
#include <memory>

#include "core/base/Signal.h"

namespace Pavane::Quillet::Base {
namespace {

using EventSignal = Signal<>;

std::map<std::string, std::shared_ptr<EventSignal>>& Events() {
    static std::map<std::string, std::shared_ptr<EventSignal>> events;
    return events;
}

}  // namespace

int Broadcaster::AddListener(const std::string& eventName, Listener listener) {
    auto& signal = Events()[eventName];
    if (!signal) signal = std::make_shared<EventSignal>();
    return signal->Add(std::move(listener));
}

void Broadcaster::RemoveListener(const std::string& eventName, int id) {
    const auto found = Events().find(eventName);
    if (found != Events().end()) found->second->Remove(id);
}

void Broadcaster::Broadcast(const std::string& eventName) {
    const auto found = Events().find(eventName);
    if (found == Events().end()) return;
    // Held here so that clearing the bus from inside a listener cannot free the signal being raised.
    const std::shared_ptr<EventSignal> signal = found->second;
    signal->Raise();
}

std::size_t Broadcaster::ListenerCount(const std::string& eventName) {
    const auto found = Events().find(eventName);
    return found == Events().end() ? 0 : found->second->Count();
}

void Broadcaster::RemoveAllListeners() {
    for (auto& [name, signal] : Events()) signal->Clear();
}

}  // namespace Pavane::Quillet::Base
