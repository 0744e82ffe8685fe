// Loading a local picture onto a raw image: by path or "file:///" address, a
// frame later, with the error line logged, and safe when the view is gone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/util/Utils.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using Pavane::Quillet::Util::Utils;

// Runs the loader against real files with an engine of its own. Load only starts the routine; the
// result is looked at after Step, so a case can act in between, while the load is pending.
class SetTextureTest : public ::testing::Test {
protected:
    SetTextureTest() {
        std::filesystem::create_directories(folder);
        // Width and height differ, 3 by 2, so a mix-up of the two would show.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 30, 30, 255));
        IMG_SavePNG(surface, picture.c_str());
        SDL_FreeSurface(surface);
        image = engine::CreateNode("Photo")->AddComponent<engine::RawImage>();
    }
    ~SetTextureTest() override {
        // The engine is ended by hand while the folder still exists. Left to the member's own
        // destruction, it would end only after this body had removed the folder.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void Load(const std::string& address) { engine->Routines().Start(Utils::SetTexture(image, address)); }
    void Step() { engine->StepFrames(1, 0.1); }

    // One folder per process: the cases run side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("set_texture_test_" + std::to_string(::getpid()));
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const std::string picture = (folder / "photo.png").string();
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::RawImage* image = nullptr;
};

TEST_F(SetTextureTest, a_path_or_a_file_address_shows_the_picture_a_frame_later) {
    for (const std::string& address : {picture, "file://" + picture}) {
        SCOPED_TRACE(address);
        // Clears the picture of the previous round; otherwise the null check below would fail in
        // the second round.
        image->texture.reset();
        coretest::LogCapture log;
        Load(address);
        EXPECT_EQ(image->texture, nullptr) << "never within the call";
        Step();
        ASSERT_NE(image->texture, nullptr);
        EXPECT_EQ(image->texture->Width(), 3);
        EXPECT_EQ(image->texture->Height(), 2);
        // The line is logged on success too, with nothing after the equals sign.
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Utils OnSetTexture www.error = "));
    }
}

TEST_F(SetTextureTest, a_missing_or_broken_file_logs_its_error_and_leaves_the_view) {
    const std::string broken = (folder / "broken.png").string();
    FILE* file = std::fopen(broken.c_str(), "wb");
    // This file opens but holds no image, so it reaches the decoding error, while the missing one
    // stops at opening.
    std::fputs("not a picture", file);
    std::fclose(file);
    const std::string missing = (folder / "missing.png").string();
    struct Case {
        std::string address, error;
    };
    for (const Case& c : {Case{missing, "Cannot open " + missing}, Case{broken, "Cannot decode " + broken}}) {
        coretest::LogCapture log;
        Load(c.address);
        Step();
        EXPECT_EQ(image->texture, nullptr);
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Utils OnSetTexture www.error = " + c.error)) << c.address;
    }
}

TEST_F(SetTextureTest, a_view_destroyed_while_loading_is_left_alone) {
    Load(picture);
    // Falls between the start of the load and the frame that would set the texture. From here on
    // image dangles, so the case does not touch it again.
    engine::DestroyImmediate(&image->GetNode());
    Step();
    SUCCEED() << "no use of the destroyed view";
}

}  // namespace
