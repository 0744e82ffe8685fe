// The log file stays bounded: past its size it moves to "<name>.1" and older
// files shift up to the number kept; addresses reach the log without secrets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../storage/TempFolder.h"
#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void TearDown() override { engine::SetLogFile({}); }
    std::filesystem::path File() const { return folder.Path() / "game.log"; }
    std::filesystem::path Old(int n) const { return File().string() + "." + std::to_string(n); }
    storage_test::TempFolder folder;
};

TEST_F(LogFileTest, a_log_past_its_size_rotates_and_keeps_only_the_newest_files) {
    ASSERT_TRUE(engine::SetLogFile(File(), {1000, 3}));
    for (int i = 0; i < 200; ++i) engine::LogInfo("line " + std::to_string(i) + " " + std::string(40, 'x'));
    ASSERT_TRUE(std::filesystem::exists(File()));
    ASSERT_TRUE(std::filesystem::exists(Old(1)));
    ASSERT_TRUE(std::filesystem::exists(Old(2)));
    EXPECT_FALSE(std::filesystem::exists(Old(3)));
    for (const auto& file : {File(), Old(1), Old(2)}) EXPECT_LT(std::filesystem::file_size(file), 1100u) << file;
    // The newest line is in the current file, the one before the rotation in ".1".
    EXPECT_NE(storage_test::ReadFile(File()).find("line 199 "), std::string::npos);
    EXPECT_EQ(storage_test::ReadFile(Old(2)).find("line 0 "), std::string::npos) << "the oldest lines are gone";
}

TEST_F(LogFileTest, a_file_already_too_large_rotates_at_the_start_and_one_huge_line_does_not_stay) {
    folder.Write("game.log", std::string(5000, 'o'));
    ASSERT_TRUE(engine::SetLogFile(File(), {1000, 2}));
    static_assert(engine::kMaxLogLineBytes < 20000);
    EXPECT_EQ(std::filesystem::file_size(Old(1)), 5000u);
    engine::LogInfo(std::string(20000, 'h'));
    engine::LogInfo("after");
    EXPECT_EQ(storage_test::ReadFile(File()), "[info] after\n");
    EXPECT_FALSE(std::filesystem::exists(Old(2)));
    // Capped first: its head and how much was left out.
    const std::string tail = "... (" + std::to_string(20000 - engine::kMaxLogLineBytes) + " more bytes)";
    EXPECT_EQ(std::filesystem::file_size(Old(1)), engine::kMaxLogLineBytes + tail.size() + 8u)
        << "the huge line went to the one old file kept";
}

TEST(UrlForLog, leaves_out_user_info_query_and_fragment) {
    struct Case {
        const char* url;
        const char* logged;
    };
    const Case cases[] = {
        {"https://collector.example/v1/events", "https://collector.example/v1/events"},
        {"https://user:p%40ss@collector.example:8443/v1?api_key=abc&x=1#frag", "https://collector.example:8443/v1"},
        {"http://a:b@c@127.0.0.1:9000", "http://127.0.0.1:9000"},
        {"https://host?key=1", "https://host"},
        {"https://host/path@not-user-info", "https://host/path@not-user-info"},
        {"user/firebaseUserToken?token=t", "user/firebaseUserToken"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::UrlForLog(c.url), c.logged) << c.url;
}

TEST_F(LogFileTest, a_line_longer_than_the_cap_keeps_its_head_and_says_how_much_was_left_out) {
    ASSERT_TRUE(engine::SetLogFile(File()));
    std::string seen;
    {
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { seen = std::string(text); });
        // A 20 MB address, and a cut that would fall inside a two-byte character.
        engine::LogWarning("GET http://x/" + std::string(20u << 20, 'a'));
        EXPECT_LE(seen.size(), engine::kMaxLogLineBytes + 40);
        EXPECT_NE(seen.find("... (" + std::to_string((20u << 20) + 13 - engine::kMaxLogLineBytes) + " more bytes)"),
                  std::string::npos);
        engine::LogInfo(std::string(engine::kMaxLogLineBytes - 1, 'b') + "\u00e9tail");
        EXPECT_EQ(seen.substr(0, engine::kMaxLogLineBytes - 1), std::string(engine::kMaxLogLineBytes - 1, 'b'));
        EXPECT_EQ(seen.substr(engine::kMaxLogLineBytes - 1, 4), "... ") << "never half a character";
        engine::LogInfo(std::string(engine::kMaxLogLineBytes, 'c'));
        EXPECT_EQ(seen, std::string(engine::kMaxLogLineBytes, 'c')) << "a line at the cap is whole";
    }
    engine::SetLogFile({});
    EXPECT_LT(std::filesystem::file_size(File()), 4u * engine::kMaxLogLineBytes) << "three capped lines";
}

}  // namespace
