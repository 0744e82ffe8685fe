// Channel table of the message bus, created empty on first use and kept for the whole run.
#include "core/base/MessageCenter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using Chain = std::vector<MessageCenter::DelMessageDelivery>;

std::unordered_map<int, Chain>& Channels() {
    static std::unordered_map<int, Chain> channels;
    return channels;
}

}  // namespace

void MessageCenter::AddMsgListener(int channel, const DelMessageDelivery& handler) {
    Channels()[channel].push_back(handler);
}

void MessageCenter::RemoveMsgListener(int channel, const DelMessageDelivery& handler) {
    auto it = Channels().find(channel);
    if (it == Channels().end()) return;
    auto& chain = it->second;
    auto last = std::find(chain.rbegin(), chain.rend(), handler);
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

void MessageCenter::RemoveMsgListener(int channel) { Channels().erase(channel); }

void MessageCenter::RemoveAllMsgListener() { Channels().clear(); }

void MessageCenter::SendMessage(int channel, int messageName, std::any payload) {
    SendMessage(channel, KeyValuesUpdate(messageName, std::move(payload)));
}

void MessageCenter::SendMessage(int channel, const KeyValuesUpdate& message) {
    auto it = Channels().find(channel);
    if (it == Channels().end() || it->second.empty()) return;
    const Chain snapshot = it->second;
    for (const auto& handler : snapshot) handler(message);
}

bool MessageCenter::HasChannel(int channel) { return Channels().count(channel) != 0; }
