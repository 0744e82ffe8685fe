// A small multicast event: handlers are added and removed by id, and raising
// it is safe while a handler removes itself or another handler.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Pavane::Quillet::Base {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int id = ++lastId_;
        slots_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Remove(int id) {
        std::erase_if(slots_, [id](const Slot& slot) { return slot.id == id; });
    }

    void Clear() { slots_.clear(); }
    std::size_t Count() const { return slots_.size(); }

    // Handlers added while raising wait for the next raise; handlers removed
    // while raising are not called any more.
    void Raise(Args... args) {
        const std::vector<Slot> snapshot = slots_;
        for (const Slot& slot : snapshot) {
            if (Contains(slot.id)) (*slot.handler)(args...);
        }
    }

private:
    struct Slot {
        int id;
        std::shared_ptr<Handler> handler;
    };

    bool Contains(int id) const {
        return std::any_of(slots_.begin(), slots_.end(), [id](const Slot& slot) { return slot.id == id; });
    }

    std::vector<Slot> slots_;
    int lastId_ = 0;
};

}  // namespace Pavane::Quillet::Base
