// Settings assets: read once from the resource named after the type, defaults
// with a warning when it is missing or unreadable, the enable hook either way.
#include <gtest/gtest.h>

#include "core/base/ScriptableSingleton.h"
#include "tests/core/CoreTestSupport.h"

namespace scriptabletest {

// The 3 is what a caller gets when no usable asset exists, so tests can tell defaults from loaded
// values. Enables counts how often the hook ran.
struct TuningAsset : ScriptableSingleton<TuningAsset> {
    int speed = 3;
    int enables = 0;
    void HandleOnEnable() override { ++enables; }
};

// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of TuningAsset. It throws if speed is missing or is not a number.
void from_json(const nlohmann::ordered_json& j, TuningAsset& t) { t.speed = j.at("speed").get<int>(); }

class ScriptableSingletonTest : public ::testing::Test {
protected:
    // The instance is cached per type beyond a single test, so it is dropped on both sides to make
    // each test load afresh.
    void SetUp() override { TuningAsset::Unload(); }
    void TearDown() override { TuningAsset::Unload(); }
    coretest::TableFolder folder{{}, false};
};

TEST_F(ScriptableSingletonTest, the_asset_named_after_the_type_is_read_once) {
    folder.Write("TuningAsset", R"({"speed": 9})");
    EXPECT_EQ(TuningAsset::ResourcePath(), "TuningAsset");
    EXPECT_EQ(TuningAsset::Instance().speed, 9);
    // The file now says 1, but the cached instance answers 9 until Unload is called.
    folder.Write("TuningAsset", R"({"speed": 1})");
    EXPECT_EQ(TuningAsset::Instance().speed, 9) << "cached";
    EXPECT_EQ(TuningAsset::Instance().enables, 1);
}

TEST_F(ScriptableSingletonTest, a_missing_or_unreadable_asset_gives_the_defaults_and_a_warning) {
    // Empty text means that no file is written. That case has to come first, because the file from
    // the second pass stays in the folder.
    for (const char* text : {"", R"({"speed": "fast"})"}) {
        TuningAsset::Unload();
        if (*text) folder.Write("TuningAsset", text);
        coretest::LogCapture log;
        EXPECT_EQ(TuningAsset::Instance().speed, 3) << text;
        // The hook runs once on the defaults too, so an asset can rely on it even when loading
        // failed.
        EXPECT_EQ(TuningAsset::Instance().enables, 1) << text;
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No instance of TuningAsset found, using default values"))
            << text;
    }
}

}  // namespace scriptabletest
