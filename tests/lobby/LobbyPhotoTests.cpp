// The lobby's photo loader: a packed photo arrives, a missing or hostile name
// answers null with a logged reason, and an owner that is gone gets nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Objects.h"
#include "lobby/main/LobbyPhoto.h"

namespace {

// Calls LoadPhotoSprite for a live or destroyed owner node and records how often it answers and
// with what. A table pairs each path and name with the expected sprite and log level, while the
// last test destroys the owner first. Load turns the callback into a plain Result, which tells a
// null answer (one call, no sprite) from no answer at all (zero calls).
class LobbyPhotoTest : public ::testing::Test {
protected:
    LobbyPhotoTest() { owner = engine::CreateNode("Owner"); }

    struct Result {
        int calls = 0;
        std::shared_ptr<engine::Sprite> sprite;
    };
    Result Load(const std::string& path, const std::string& name) {
        Result result;
        // The callback writes to a local by reference, so it has to run before this call returns.
        // No frame is stepped to wait for it.
        lobby::LoadPhotoSprite(path, name, owner, [&](std::shared_ptr<engine::Sprite> sprite) {
            ++result.calls;
            result.sprite = std::move(sprite);
        });
        return result;
    }

    // Declared before owner so that it is destroyed after it: the node reference goes while the
    // engine still exists.
    engine::Engine engine_;
    engine::NodeRef owner;
};

TEST_F(LobbyPhotoTest, answers_the_packed_sprite_or_null_with_a_reason) {
    struct Case {
        const char* path;
        const char* name;
        const char* sprite;  // null: no picture
        engine::LogLevel logged;
    };
    const Case cases[] = {
        {"Images/Photos/Level", "photo_0", "photo_0", engine::LogLevel::Info},
        {"Images/Photos/Level", "photo_0_preview", "photo_0_preview", engine::LogLevel::Info},
        {"Images/Photos/Level", "no_such_photo", nullptr, engine::LogLevel::Warning},
        {"Images/Photos/Level", "", nullptr, engine::LogLevel::Warning},
        {"Images/Photos/Level", "../../../Config/Common", nullptr, engine::LogLevel::Error},
        {"../Images/Bg", "photo_bg_0", nullptr, engine::LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "/" + c.name);
        bool warned = false, refused = false;
        // One load may log several lines, so the flags gather levels with |= instead of keeping
        // the last one. The sink lives for one case only.
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view) {
            warned |= level == engine::LogLevel::Warning;
            refused |= level == engine::LogLevel::Error;
        });
        const Result r = Load(c.path, c.name);
        EXPECT_EQ(r.calls, 1);
        if (c.sprite) {
            ASSERT_TRUE(r.sprite);
            EXPECT_EQ(r.sprite->name, c.sprite);
        } else {
            EXPECT_FALSE(r.sprite);
        }
        EXPECT_EQ(refused, c.logged == engine::LogLevel::Error);
        // A refused name is expected to log a warning as well as its error, so warned is true for
        // each case but the Info ones.
        EXPECT_EQ(warned, c.logged != engine::LogLevel::Info);
    }
}

TEST_F(LobbyPhotoTest, an_owner_gone_before_the_picture_arrives_gets_no_call) {
    engine::DestroyImmediate(owner.Get());
    const Result r = Load("Images/Photos/Level", "photo_0");
    EXPECT_EQ(r.calls, 0);
}

}  // namespace
