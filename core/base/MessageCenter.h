// The screens' synchronous message bus: integer channels, each with a chain of
// handlers called in the order they were added, on the sender's stack.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>

#include "core/base/KeyValuesUpdate.h"

class MessageCenter {
public:
    // A handler with an identity: copies of one DelMessageDelivery are the same
    // handler, so a screen keeps the one it added and removes that one again.
    // Two handlers made separately from the same callable are different handlers.
    class DelMessageDelivery {
    public:
        DelMessageDelivery() = default;
        template <typename F,
                  typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DelMessageDelivery> &&
                                              std::is_invocable_v<F&, const KeyValuesUpdate&>>>
        DelMessageDelivery(F&& f)  // implicit, so a lambda can be passed where a handler is asked
            : fn_(std::make_shared<const std::function<void(const KeyValuesUpdate&)>>(std::forward<F>(f))) {}

        void operator()(const KeyValuesUpdate& message) const {
            if (fn_) (*fn_)(message);
        }
        explicit operator bool() const { return fn_ != nullptr; }
        friend bool operator==(const DelMessageDelivery& a, const DelMessageDelivery& b) { return a.fn_ == b.fn_; }

    private:
        std::shared_ptr<const std::function<void(const KeyValuesUpdate&)>> fn_;
    };

    // Creates the channel's entry when absent and appends the handler; a handler
    // added twice runs twice per message.
    static void AddMsgListener(int channel, const DelMessageDelivery& handler);
    // Removes the most recently added occurrence of the handler. The entry stays,
    // even with an empty chain; an absent channel is ignored.
    static void RemoveMsgListener(int channel, const DelMessageDelivery& handler);
    // Drops the channel's entry with all its handlers.
    static void RemoveMsgListener(int channel);
    static void RemoveAllMsgListener();

    static void SendMessage(int channel, int messageName, std::any payload = {});
    // Calls the chain as it stood when the send began: handlers added or removed
    // meanwhile take effect from the next send. A handler's exception passes to
    // the sender and the remaining handlers of that send do not run.
    static void SendMessage(int channel, const KeyValuesUpdate& message);

    // Whether the channel has an entry (possibly with an empty chain).
    static bool HasChannel(int channel);
};
