// Resources: root and extension order, caching, JSON errors, refused paths.
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"

using engine::LogLevel;
using engine::Resources;
using storage_test::LogCapture;
using storage_test::TempFolder;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = folder.Path() / "first";
        second = folder.Path() / "second";
        std::filesystem::create_directories(first);
        std::filesystem::create_directories(second);
        Resources::SetRoots({first, second});
    }
    void TearDown() override { Resources::SetRoots({}); }

    void Put(const std::filesystem::path& root, const std::string& relative, const std::string& content) {
        folder.Write(std::filesystem::relative(root, folder.Path()) / relative, content);
    }

    TempFolder folder;
    std::filesystem::path first, second;
};

TEST_F(ResourcesTest, text_follows_root_order_then_extension_order) {
    Put(first, "Both/x.txt", "first txt");
    Put(first, "Both/x.csv", "first csv");
    Put(second, "Both/x.json", "second json");
    Put(second, "Only/y.csv", "second csv");
    Put(first, "Ext/z.bytes", "bytes");
    Put(first, "Ext/z", "bare");
    Put(first, "Ext/w", "bare only");
    struct Case { const char* path; const char* expected; };
    const Case cases[] = {{"Both/x", "first txt"}, {"Only/y", "second csv"}, {"Ext/z", "bytes"}, {"Ext/w", "bare only"}};
    for (const auto& c : cases) {
        auto text = Resources::LoadText(c.path);
        ASSERT_TRUE(text) << c.path;
        EXPECT_EQ(*text, c.expected) << c.path;
    }
    EXPECT_EQ(Resources::Resolve("Both/x", {".json", ".csv"}), first / "Both/x.csv");
    EXPECT_EQ(Resources::Resolve("Both/x", {".json"}), second / "Both/x.json");
    EXPECT_FALSE(Resources::Resolve("Both/x", {".png"}));
}

TEST_F(ResourcesTest, loads_are_cached_until_cleared) {
    Put(first, "Config/a.json", R"({"v": 1})");
    auto text = Resources::LoadText("Config/a");
    auto json = Resources::LoadJson("Config/a");
    ASSERT_TRUE(text && json);
    Put(first, "Config/a.json", R"({"v": 2})");
    EXPECT_EQ(Resources::LoadText("Config/a"), text);
    EXPECT_EQ(Resources::LoadJson("Config/a"), json);
    Resources::ClearCache();
    EXPECT_EQ((*Resources::LoadJson("Config/a"))["v"], 2);
}

TEST_F(ResourcesTest, a_miss_is_null_and_warned_then_found_once_it_exists) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Config/missing"), nullptr);
    EXPECT_EQ(Resources::LoadJson("Config/missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Config/missing"));
    Put(second, "Config/missing.txt", "here now");
    auto text = Resources::LoadText("Config/missing");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "here now");
}

TEST_F(ResourcesTest, json_keeps_key_order) {
    Put(first, "Config/order.json", R"({"zeta": 1, "alpha": 2, "mid": 3})");
    auto json = Resources::LoadJson("Config/order");
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (auto it = json->begin(); it != json->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(ResourcesTest, malformed_json_is_null_and_logged_with_file_and_position) {
    Put(first, "Config/bad.json", "{\n  \"a\": 1,\n  \"b\": tru_secret_value\n}");
    LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Config/bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (first / "Config/bad.json").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 3"));
    EXPECT_FALSE(log.AnyContains("secret_value"));
    // The text itself is still there for whoever wants it.
    EXPECT_TRUE(Resources::LoadText("Config/bad"));
}

TEST_F(ResourcesTest, paths_that_leave_the_roots_are_refused) {
    folder.Write("outside.txt", "not a resource");
    Put(first, "Config/inner.txt", "inner");
    const char* hostile[] = {"../outside", "Config/../../outside", "Config/..", "/etc/hostname",
                             "", "Config//inner", "./Config/inner", "Config/./inner"};
    for (const char* path : hostile) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
        EXPECT_FALSE(Resources::Resolve(path, {"", ".txt"})) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << path;
    }
    std::string withNul("Config/inner\0.png", 17);
    EXPECT_EQ(Resources::LoadText(withNul), nullptr);
    EXPECT_TRUE(Resources::LoadText("Config/inner"));
}

TEST(ResourcesDefaultRootsTest, packed_folder_first_then_generated_art) {
    Resources::SetRoots({});
    const auto& roots = Resources::Roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots.back(), std::filesystem::path(GAME_GENERATED_RESOURCE_DIR));
    EXPECT_EQ(roots.front().filename(), "resources");
    // The game's own settings file is packed.
    EXPECT_TRUE(Resources::LoadJson("Config/Settings"));
}

}  // namespace
