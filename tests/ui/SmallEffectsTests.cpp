// The small effects on the virtual clock: the turning light, the blinking
// image, the particle loop and greying through the grey material.
#include "UiFrameworkFixture.h"

#include "engine/ui/Image.h"
#include "engine/scene/Objects.h"
#include "engine/ui/ParticleEmitter.h"
#include "support/TempFolder.h"
#include "ui/effects/BlinkingImage.h"
#include "ui/effects/LightAnim.h"
#include "ui/effects/LoopEmitter.h"
#include "ui/effects/UIGray.h"

namespace ui_test {
namespace {

// Hangs small effect components on nodes below the manager's normal canvas, steps the virtual
// clock and reads the outcome from a rotation, a colour or a particle count. A plain Step is 1/64
// s, so 32 of them make half a second. The grey tests work on UIGray::grayMat and the resource
// roots, statics that outlive a test, and therefore reset them by hand.
class SmallEffectsTest : public UiFrameworkTest {
protected:
    engine::Node* NewNode(const char* name) { return manager->_CanTransformNormal->CreateChild(name); }
};

TEST_F(SmallEffectsTest, the_light_turns_120_degrees_a_second_without_drift) {
    engine::Node* light = NewNode("Light");
    light->Rect().localRotationZ = 45;
    light->AddComponent<LightAnim>();
    Step();  // starts: the angle is reset, the tween begins
    const double start = engine_->Time().Time();
    EXPECT_NEAR(light->Rect().localRotationZ, 0.0f, 4.0f);
    for (double at : {0.5, 1.5, 2.75, 31.25}) {
        // The frames still missing up to the target, rounded to the nearest. Measuring from the
        // current time keeps rounding errors from adding up over the four targets.
        Step(static_cast<int>((start + at - engine_->Time().Time()) * 64 + 0.5));
        const double elapsed = engine_->Time().Time() - start;
        // The angle falls from 0 and wraps before -360: after 2.75 s it is -330, after 31.25 s
        // (3750 degrees) it is -150. A frame turns 1.875 degrees, so the tolerance of 4 is about
        // two frames.
        const double expected = -std::fmod(elapsed * 120.0, 360.0);
        EXPECT_NEAR(light->Rect().localRotationZ, expected, 4.0) << "after " << elapsed << " s";
        EXPECT_LE(light->Rect().localRotationZ, 0.0f);
        EXPECT_GT(light->Rect().localRotationZ, -360.0f);
    }
    // The tween has to end with its node, or it would go on writing to a destroyed one.
    engine::DestroyImmediate(light);
    EXPECT_EQ(engine::Tweens::ActiveCount(light), 0);
}

TEST_F(SmallEffectsTest, a_blinking_image_toggles_an_alpha_of_0_or_1_every_half_second) {
    engine::Node* node = NewNode("Blink");
    auto* image = node->AddComponent<engine::Image>();
    auto* blink = node->AddComponent<BlinkingImage>();
    EXPECT_EQ(blink->image.Get(), image);

    blink->StartBlinking();
    EXPECT_EQ(image->color.a, 0.0f) << "the first step toggles at once";
    // Two routines would toggle twice per half second and cancel out, leaving alpha at 0 where the
    // check after 33 frames wants 1.
    blink->StartBlinking();  // already blinking: no second routine
    Step(31);                // 31/64 s
    EXPECT_EQ(image->color.a, 0.0f);
    Step(2);
    EXPECT_EQ(image->color.a, 1.0f);
    Step(32);
    EXPECT_EQ(image->color.a, 0.0f);

    // The argument picks the alpha left behind: true gives 1, false gives 0, even from 0.5 as
    // below.
    blink->StopBlinking(true);
    EXPECT_FALSE(blink->blink);
    EXPECT_EQ(image->color.a, 1.0f);
    Step(64);
    EXPECT_EQ(image->color.a, 1.0f) << "stopped";

    image->color.a = 0.5f;
    blink->StartBlinking();
    Step(70);
    EXPECT_EQ(image->color.a, 0.5f) << "any other alpha is left alone";
    blink->StopBlinking(false);
    EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(SmallEffectsTest, blinking_without_an_image_waits_frame_after_frame) {
    auto* blink = NewNode("Bare")->AddComponent<BlinkingImage>();
    blink->StartBlinking();
    Step(70);  // the routine yields every step: the frames go on
    blink->StopBlinking(true);
    EXPECT_FALSE(blink->blink);
}

TEST_F(SmallEffectsTest, the_loop_plays_its_particles_every_wait_while_enabled) {
    engine::Node* node = NewNode("Sparkle");
    auto* particles = node->AddComponent<engine::ParticleEmitter>();
    // With playing on awake and the steady rate off, a rising particle count can come only from a
    // burst.
    particles->playOnAwake = false;
    particles->rate = 0;
    particles->burst = 3;
    // Shorter than the wait, so the old particles are gone before the next burst and cannot hide
    // its rise in the count.
    particles->lifetime = {0.25f, 0.25f};
    auto* loop = node->AddComponent<LoopEmitter>();
    loop->_loopWaitTime = 0.5f;
    loop->PlayCompleted();  // a wait of 0.5 s from now, one loop
    auto burstsIn = [&](int frames) {
        int bursts = 0;
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = particles->ParticleCount();
            Step();
            // Adds 1 for a frame in which the count grew, so a burst of three counts once.
            bursts += particles->ParticleCount() > before;
        }
        return bursts;
    };
    EXPECT_EQ(burstsIn(64 * 2 + 8), 4) << "every half second, not twice as often";

    loop->SetEnabled(false);
    EXPECT_EQ(burstsIn(64 * 2), 0);
    loop->SetEnabled(true);
    EXPECT_EQ(burstsIn(64 + 8), 2);
}

TEST_F(SmallEffectsTest, grey_comes_from_the_grey_material_and_goes_again) {
    auto* image = NewNode("Icon")->AddComponent<engine::Image>();
    UIGray::grayMat.reset();
    ASSERT_NE(UIGray::GetGrayMat(), nullptr) << "the packed grey material";
    UIGray::SetUIGray(*image);
    EXPECT_TRUE(image->grayscale);
    UIGray::Recovery(*image);
    EXPECT_FALSE(image->grayscale);
}

TEST_F(SmallEffectsTest, without_the_grey_material_images_keep_their_colours) {
    auto* image = NewNode("Icon")->AddComponent<engine::Image>();
    test::TempFolder empty("no-material");
    // The roots, the cache and grayMat must be emptied together; one left alone could still supply
    // the material.
    engine::Resources::SetRoots({empty.Path()});
    engine::Resources::ClearCache();
    UIGray::grayMat.reset();
    LogLines infos(engine::LogLevel::Info);
    UIGray::SetUIGray(*image);
    EXPECT_FALSE(image->grayscale);
    EXPECT_TRUE(infos.Has("null"));
    engine::Resources::SetRoots({});
    engine::Resources::ClearCache();
    UIGray::grayMat.reset();
}

}  // namespace
}  // namespace ui_test
