// The organic-install button component on a real node: each enable resets
// the click count and counts itself, a click changes nothing, and the handler
// leaves the button with the component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "services/sdk/OrganicInstallExtra.h"

namespace {

// Takes the component through adding, clicking, disabling, enabling and destruction on one node,
// checking the button's listeners, the two counters and the log on the way. The second test uses a
// bare event list to check that removing a listener by its handle leaves the others in their
// order.
TEST(OrganicInstallExtra, each_enable_counts_and_a_click_does_nothing) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink{[&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); }};
    auto engine = std::make_unique<engine::Engine>();
    engine::Node* node = engine::CreateNode("ExtraBtn");
    auto* button = node->AddComponent<engine::Button>();
    auto* extra = node->AddComponent<OrganicInstallExtra>();
    EXPECT_EQ(extra->btn.Get(), button);
    EXPECT_EQ(button->onClick.Count(), 1u);
    EXPECT_EQ(extra->onEnableCount, 1);

    // A value other than 0 is planted so that the two outcomes differ: it must survive the click
    // as 4 and fall to 0 at the next enable.
    extra->clickCount = 4;
    button->onClick.Invoke();
    EXPECT_EQ(extra->clickCount, 4) << "the click handler does nothing";
    // Adding the component was the first enable, so this round trip brings the count to 2.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(extra->onEnableCount, 2);
    EXPECT_EQ(extra->clickCount, 0);
    int named = 0;
    // The comparison adds 0 or 1 per line, so a line naming the object twice still counts once.
    for (const auto& line : lines) named += line.find("ExtraBtn") != std::string::npos;
    EXPECT_EQ(named, 2) << "a debug line with the object's name at each enable";

    engine::DestroyImmediate(extra);
    EXPECT_EQ(button->onClick.Count(), 0u) << "the handler goes with the component";
    engine.reset();
}

TEST(OrganicInstallExtra, removing_one_listener_keeps_the_others) {
    engine::UnityEventList list;
    std::vector<int> calls;
    list.AddListener([&] { calls.push_back(1); });
    const auto second = list.AddListener([&] { calls.push_back(2); });
    list.AddListener([&] { calls.push_back(3); });
    list.RemoveListener(second);
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
