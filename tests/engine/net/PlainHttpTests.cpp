// Which addresses are plain http to another machine, and the log line that says so once.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/net/PlainHttp.h"

namespace {

TEST(PlainHttp, loopback_addresses_and_https_are_not_plain_http_to_another_machine) {
    struct Case {
        const char* url;
        bool loopback;
        bool plainOff;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8641", true, false},
        {"http://127.200.3.4/x", true, false},
        {"HTTP://LOCALHOST:80/", true, false},
        {"http://[::1]:9000/a", true, false},
        {"http://user:pw@127.0.0.1/a", true, false},
        {"https://collector.example/v1", false, false},
        {"http://collector.example/v1", false, true},
        {"http://10.1.2.3:8080", false, true},
        {"http://127.0.0.1.evil.test/", false, true},
        {"http://128.0.0.1/", false, true},
        {"http://127.1/", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::IsLoopbackUrl(c.url), c.loopback) << c.url;
        EXPECT_EQ(engine::IsPlainHttpOffLoopback(c.url), c.plainOff) << c.url;
    }
}

TEST(PlainHttp, the_warning_comes_once_per_setting_and_without_the_addresses_secrets) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    for (int i = 0; i < 3; ++i) {
        engine::WarnOnceIfPlainHttp("analytics.collector_url", "http://u:SECRET-PW@collector.example/e?key=SECRET-KEY");
        engine::WarnOnceIfPlainHttp("patch.host_url", "https://cdn.example");
        engine::WarnOnceIfPlainHttp("patch.host_url", "http://127.0.0.1:8642");
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("analytics.collector_url http://collector.example/e"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("SECRET"), std::string::npos) << lines[0];
}

}  // namespace
