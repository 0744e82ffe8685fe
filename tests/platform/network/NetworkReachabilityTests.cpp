// The reachability stand-in: the setting forces an answer; otherwise the
// system's interfaces decide, a modem's name counting as the carrier's network.
#include <gtest/gtest.h>

#include "core/util/TarnHelper.h"
#include "engine/storage/Settings.h"
#include "platform/network/NetworkReachability.h"

namespace {

using platform::Network;
using platform::NetworkReachability;

// One forced case: the text stored in the setting, and the two answers it must lead to, the enum
// value and the name.
struct Forced {
    const char* setting;
    NetworkReachability reachability;
    const char* typeName;
};

// Runs one test body over the table of cases below.
class NetworkForced : public ::testing::TestWithParam<Forced> {
protected:
    // The setting lives outside the fixture, so a forced answer left in place would carry over
    // into later tests.
    ~NetworkForced() override { engine::Settings::Reset(); }
};

// Both answers are checked after a single Set, so the enum and the name cannot drift apart: "lan"
// has to give ReachableViaLocalAreaNetwork and "wifi" together.
TEST_P(NetworkForced, the_setting_decides_the_answer_and_its_name) {
    engine::Settings::Set(Network::kReachabilitySetting, GetParam().setting);
    EXPECT_EQ(Network::Reachability(), GetParam().reachability);
    EXPECT_EQ(TarnHelper::GetNetWorkTypeName(), GetParam().typeName);
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkForced,
                         ::testing::Values(Forced{"off", NetworkReachability::NotReachable, "获取网路信息错误"},
                                           Forced{"lan", NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
                                           Forced{"carrier", NetworkReachability::ReachableViaCarrierDataNetwork,
                                                  "运营商网路"}));

// The expected value is asked of the system, not written down, because it depends on the machine
// running the test. A missing setting and "auto" must act alike.
TEST(NetworkAuto, without_a_forced_answer_the_system_decides) {
    engine::Settings::Reset();
    EXPECT_EQ(Network::Reachability(), Network::SystemReachability());
    engine::Settings::Set(Network::kReachabilitySetting, "auto");
    EXPECT_EQ(Network::Reachability(), Network::SystemReachability());
    engine::Settings::Reset();
}

// Names come with unit numbers and suffixes, as in rmnet_data1. The second list holds wired,
// wireless and loopback names that must not match.
TEST(NetworkAuto, modem_interfaces_count_as_the_carrier_network) {
    for (const char* name : {"wwan0", "rmnet_data1", "ppp0", "usb0"}) EXPECT_TRUE(Network::IsCarrierInterface(name)) << name;
    for (const char* name : {"eth0", "wlan0", "enp3s0", "lo", "wlp2s0"}) EXPECT_FALSE(Network::IsCarrierInterface(name)) << name;
}

}  // namespace
