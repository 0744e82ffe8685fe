#include "platform/network/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <memory>

#include "engine/storage/Settings.h"

namespace platform {

NetworkReachability Network::Reachability() {
    const std::string forced = engine::Settings::GetString(kReachabilitySetting, "auto");
    if (forced == "off") return NetworkReachability::NotReachable;
    if (forced == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (forced == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    return SystemReachability();
}

NetworkReachability Network::SystemReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, &freeifaddrs);
    bool lan = false, carrier = false;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_name == nullptr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = it->ifa_flags;
        if ((flags & IFF_LOOPBACK) != 0 || (flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0) continue;
        (IsCarrierInterface(it->ifa_name) ? carrier : lan) = true;
    }
    // A local network wins, as a phone prefers its wireless network to mobile data.
    if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

bool Network::IsCarrierInterface(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kPrefixes = {"wwan", "rmnet", "ppp", "usb"};
    for (std::string_view prefix : kPrefixes) {
        if (name.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace platform
