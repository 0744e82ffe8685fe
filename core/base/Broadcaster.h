// The string-keyed broadcast bus: named events without payload
// ("language_changed", "OnLocalize"), heard by whoever listens for the name.
#pragma once

#include <functional>
#include <string>

namespace Pavane::Quillet::Base {

class Broadcaster {
public:
    using Listener = std::function<void()>;

    // The id removes the listener again.
    static int AddListener(const std::string& eventName, Listener listener);
    static void RemoveListener(const std::string& eventName, int id);
    // Safe while a listener adds or removes listeners, itself included.
    static void Broadcast(const std::string& eventName);

    static std::size_t ListenerCount(const std::string& eventName);
    static void RemoveAllListeners();
};

}  // namespace Pavane::Quillet::Base
