// Listeners that take the new value of a widget (a scroll position, a text),
// called in the order added; safe to change while it runs.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class T>
class ValueEvent {
public:
    void AddListener(std::function<void(const T&)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }
    void Invoke(const T& value) const {
        auto copy = listeners_;
        for (auto& l : copy) {
            if (l) l(value);
        }
    }

private:
    std::vector<std::function<void(const T&)>> listeners_;
};

}  // namespace engine
