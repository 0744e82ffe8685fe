// Addresses handed to the desktop: only web and mail addresses go, anything
// else is refused before the opener is asked.
#include <gtest/gtest.h>

#include <vector>

#include "platform/url/UrlOpener.h"

namespace {

// Puts a recording lambda in place of the desktop opener, so the tests see which addresses Open
// lets through and how it passes on the opener's answer.
class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() {
        platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return answer;
        });
    }
    // The lambda holds a pointer to this fixture, so it must be taken out before the fixture goes.
    ~UrlOpenerTest() override { platform::UrlOpener::SetOpener({}); }
    std::vector<std::string> opened;
    bool answer = true;
};

TEST_F(UrlOpenerTest, web_and_mail_addresses_go_to_the_opener_and_others_are_refused) {
    const std::pair<const char*, bool> cases[] = {
        {"https://vorn-tessel.example/privacy", true},
        {"HTTP://vorn-tessel.example", true},
        {"mailto:support@vorn-tessel.example?subject=Hi%20there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"vorn-tessel.example", false},
        {"https://", false},
        {"", false},
        {"https://a.example/\nsecond line", false},
        {"https://a.example/with blank", false},
    };
    for (const auto& [url, open] : cases) {
        // Emptied on each round, so the size below counts this address alone: 1 if it went to the
        // opener, 0 if not.
        opened.clear();
        EXPECT_EQ(platform::UrlOpener::Open(url), open) << url;
        EXPECT_EQ(opened.size(), open ? 1u : 0u) << url;
    }
}

TEST_F(UrlOpenerTest, a_desktop_that_cannot_open_the_address_is_reported) {
    // The address itself is acceptable, so the opener is still asked once and its false becomes
    // the result of Open.
    answer = false;
    EXPECT_FALSE(platform::UrlOpener::Open("https://vorn-tessel.example"));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
