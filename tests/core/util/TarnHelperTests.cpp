// Version comparison, random range, text escapes and file digests.
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/util/ObjectExtentions.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Random.h"

namespace {

// Reads as a sentence: app op version should be expected. The application's version is on the
// left, so "1.2.0 > 1.1.9" holds.
struct VersionCase {
    const char* app;
    const char* op;
    const char* version;
    bool expected;
};

class VersionMatchingTest : public ::testing::TestWithParam<VersionCase> {};

// The message prints the whole comparison, because the generated case names alone do not tell
// which one failed.
TEST_P(VersionMatchingTest, compares_against_the_application_version) {
    const VersionCase c = GetParam();
    EXPECT_EQ(TarnHelper::VersionMatchingFor(c.app, c.op, c.version), c.expected)
        << c.app << " " << c.op << " " << c.version;
}

// Equality goes by the text: "1.02" and "1.2" tie as numbers, yet ">=" is refused. An empty or
// unknown operator still matches two equal texts. A part that is no number, or a given version
// with fewer parts than the application's, answers false.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionMatchingTest,
    ::testing::Values(VersionCase{"1.2.0", ">=", "1.2.0", true}, VersionCase{"1.2.0", ">", "1.2.0", false},
                      VersionCase{"1.2.0", ">", "1.1.9", true}, VersionCase{"1.2.0", ">", "1.3.0", false},
                      VersionCase{"1.9", "<", "1.10", true},  // parts compare as numbers
                      VersionCase{"1.10", "<", "1.9", false}, VersionCase{"1.2.0", "<=", "1.2.0", true},
                      VersionCase{"1.02", ">=", "1.2", false},  // equal numbers, different texts
                      VersionCase{"1.2", "==", "1.2", true}, VersionCase{"1.2", "=", "1.3", false},
                      VersionCase{"1.2", "", "1.2", true}, VersionCase{"1.2", "~", "1.2", true},
                      VersionCase{"1.x", ">", "1.0", false},    // not a number
                      VersionCase{"1.2.3", ">", "1.2", false},  // shorter given version: no part to compare
                      VersionCase{"1.2.3", "<", "1", false}, VersionCase{"1.2", ">=", "1.2.5", false}));

TEST(VersionMatching, single_text_splits_after_the_last_operator_character) {
    // The comparison texts are built from the current version, so these checks do not depend on
    // its value; only "<999" expects a first part below 999.
    const std::string app = TarnHelper::ApplicationVersion();
    EXPECT_TRUE(TarnHelper::VersionMatching(">=" + app));
    EXPECT_FALSE(TarnHelper::VersionMatching(">" + app));
    EXPECT_TRUE(TarnHelper::VersionMatching(app));
    EXPECT_TRUE(TarnHelper::VersionMatching("<999"));
    EXPECT_FALSE(TarnHelper::VersionMatching(">="));  // empty version: fewer parts
}

TEST(TarnHelperRandom, get_random_covers_both_ends_in_either_order) {
    // A fixed seed makes the draws repeatable. With four possible values, 400 draws are ample to
    // see each, and the bounds are passed high end first on purpose.
    engine::Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = TarnHelper::GetRandom(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // Equal bounds leave a single value, so an empty range must not arise.
    EXPECT_EQ(TarnHelper::GetRandom(7, 7), 7);
}

TEST(TarnHelperText, string_to_unicode_escapes_each_utf16_unit) {
    EXPECT_EQ(TarnHelper::String2Unicode("A"), "\\u0041");
    // The literal is split because b is a hex digit: written together, the escape would run on and
    // swallow it. Three UTF-8 bytes become one unit, and each unit gets four lower-case hex
    // digits.
    EXPECT_EQ(TarnHelper::String2Unicode("\xe4\xb8\xad" "b"), "\\u4e2d\\u0062");
    EXPECT_EQ(TarnHelper::String2Unicode("\xf0\x9f\x98\x80"), "\\ud83d\\ude00");  // surrogate pair
    EXPECT_EQ(TarnHelper::String2Unicode(""), "");
}

TEST(TarnHelperText, assembly_qualified_name_fills_the_five_fields) {
    // The three fields left out fall back to defaults; the key token is empty, but its label is
    // still written.
    EXPECT_EQ(ObjectExtentions::GetAssemblyQualifiedName("UI.Image", "Engine.UI"),
              "UI.Image, Engine.UI, Version=0.0.0.0, Culture=neutral, PublicKeyToken=");
    EXPECT_EQ(ObjectExtentions::GetAssemblyQualifiedName("T", "A", "1.0", "en", "abc"),
              "T, A, Version=1.0, Culture=en, PublicKeyToken=abc");
}

TEST(TarnHelperFiles, md5_of_a_file_and_the_failure_message) {
    const auto path = std::filesystem::temp_directory_path() / "tarnhelper-md5.bin";
    {
        // The inner block closes the stream, so the three bytes are on disk before the digest is
        // read. Binary mode keeps them exactly as given.
        std::ofstream out(path, std::ios::binary);
        out << "abc";
    }
    EXPECT_EQ(TarnHelper::GetMD5HashFromFile(path.string()), "900150983cd24fb0d6963f7d28e17f72");
    // With the file gone, the same path now serves for the failure case.
    std::filesystem::remove(path);
    try {
        TarnHelper::GetMD5HashFromFile(path.string());
        // Reached only if the call did not throw. An exception of another type is not caught below
        // and also fails the test.
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        // Only the fixed start of the message is compared, which leaves the wording of the cause
        // open.
        EXPECT_THAT(e.what(), ::testing::StartsWith("GetMD5HashFromFile() fail,error:"));
    }
}

}  // namespace
