// Whether the internet can be reached, and how: the desktop's answer to a
// phone's reachability query. By default it is the operating system's view:
// an interface other than loopback that is up and running and has an address
// means a network; one named like a mobile modem (wwan*, rmnet*, ppp*, usb*)
// counts as the carrier's data network, any other as a local network.
//
// The setting "network.reachability" forces the answer: "off" (a player
// offline, or a test of the no-network path), "lan", "carrier"; "auto" or
// anything else asks the system. It is read on every query, so a change takes
// effect at the next one.
#pragma once

#include <string_view>

namespace platform {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Network {
public:
    static constexpr const char* kReachabilitySetting = "network.reachability";

    static NetworkReachability Reachability();
    // The system's own view, whatever the setting says.
    static NetworkReachability SystemReachability();
    // An interface name that a mobile modem would carry.
    static bool IsCarrierInterface(std::string_view name);
};

}  // namespace platform
