// Tweens on the second widget scene's nodes, stepped by the frame loop:
// timing seen on screen, start values read when a tween starts, punch and
// rotation shapes, dying with a node or a component mid-tween, killing all
// tweens of a node, and unscaled tweens while the game is paused.
#include "Widgets2Fixture.h"

#include "engine/scene/Objects.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// "Mover" is an orange 100-unit square centred at design (100, 1820);
// "Fader" a white square under a canvas group at (980, 1820).
class NodeTweenTest : public Widgets2Test {
protected:
    void SetUp() override {
        Widgets2Test::SetUp();
        mover = Find("Canvas/Mover");
        ASSERT_NE(mover, nullptr);
    }
    // Uses the default tolerance of 12 per channel, so small rounding in the drawn colour does not
    // fail a probe.
    bool OrangeAt(float x, float y) const { return Probe(x, y).Near(0xFF, 0x80, 0x00); }
    Node* mover = nullptr;
};

TEST_F(NodeTweenTest, a_move_is_seen_on_screen_at_its_times) {
    int done = 0;
    DOLocalMove(*mover, mover->LocalPosition() + Vec3{400, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // After 0.5 s the centre is at 100 + 200 = 300 and the square spans 250 to 350, so its
    // starting point is clear again.
    Step(30);
    EXPECT_TRUE(OrangeAt(300, 1820)) << "half way at half time";
    EXPECT_FALSE(OrangeAt(100, 1820));
    // 61 frames, one more than the second needs, so rounding in the summed frame times cannot
    // leave the tween just short of its end.
    Step(31);
    EXPECT_TRUE(OrangeAt(500, 1820));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(mover->Rect().anchoredPosition.x, 500) << "ends exactly on the target";
}

TEST_F(NodeTweenTest, world_and_anchored_moves_reach_their_targets) {
    Vec3 world = mover->WorldPosition();
    DOMove(*mover, world + Vec3{50, 100, 0}, 0.5f);
    Step(40);
    EXPECT_NEAR(mover->WorldPosition().x, world.x + 50, 1e-3);
    EXPECT_NEAR(mover->WorldPosition().y, world.y + 100, 1e-3);
    // Begins where the world move left the node. The target is an absolute anchored position, not
    // an offset.
    DOAnchorPos(*mover, {10, 20}, 0.5f);
    Step(40);
    EXPECT_FLOAT_EQ(mover->Rect().anchoredPosition.x, 10);
    EXPECT_FLOAT_EQ(mover->Rect().anchoredPosition.y, 20);
}

TEST_F(NodeTweenTest, a_delayed_or_chained_tween_starts_from_the_value_it_finds) {
    Sequence seq;
    seq.Append(DOScale(*mover, 1.2f, 0.5f).SetEase(Ease::Linear)).Append(DOScale(*mover, 1.0f, 0.5f).SetEase(Ease::Linear));
    Step(30);
    EXPECT_NEAR(mover->Rect().localScale.x, 1.2f, 1e-3);
    // A quarter second into the second tween: half way from 1.2 to 1.0 is 1.1. Had it read its
    // start value when the sequence was built, it would run from 1 to 1 and show 1.0.
    Step(15);
    EXPECT_NEAR(mover->Rect().localScale.x, 1.1f, 1e-2) << "the second tween starts at 1.2, not at 1";
    Step(20);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, 1.0f);

    DOLocalRotateZ(*mover, 30, 0.5f).SetDelay(0.5f);
    mover->Rect().localRotationZ = 10;  // changed during the delay
    // 31 frames end just after the 0.5 s delay. A tween that had kept the old start of 0 would
    // still be far below 10 this early, so a value above 10 shows that it started from the changed
    // rotation.
    Step(31);
    EXPECT_GT(mover->Rect().localRotationZ, 10) << "moves on from the value at its start";
    Step(40);
    EXPECT_FLOAT_EQ(mover->Rect().localRotationZ, 30);
}

TEST_F(NodeTweenTest, punch_swings_both_ways_and_returns_to_rest) {
    mover->Rect().localScale = {1, 1, 1};
    float high = 1, low = 1;
    DOPunchScale(*mover, {0.5f, 0.5f, 0}, 0.5f, 8, 1);
    // 29 frames are 0.483 s, just short of the 0.5 s duration, so the samples are taken while the
    // punch is still swinging. The five steps after the loop carry it past its end.
    for (int i = 0; i < 29; ++i) {
        Step();
        high = std::max(high, mover->Rect().localScale.x);
        low = std::min(low, mover->Rect().localScale.x);
    }
    EXPECT_GT(high, 1.3f);
    EXPECT_LT(low, 0.8f) << "full elasticity swings back past the rest";
    Step(5);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, 1);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.z, 1);

    low = 1;
    // The same punch, but with the last argument, the elasticity, at 0. Only low is reset, because
    // the upward swing is not checked again.
    DOPunchScale(*mover, {0.5f, 0.5f, 0}, 0.5f, 8, 0);
    for (int i = 0; i < 29; ++i) {
        Step();
        low = std::min(low, mover->Rect().localScale.x);
    }
    EXPECT_FLOAT_EQ(low, 1) << "no elasticity: it never dips below the rest";
}

TEST_F(NodeTweenTest, an_endless_turn_goes_past_360_and_restarts_each_loop) {
    mover->Rect().localRotationZ = 0;
    DOLocalRotateZ(*mover, -360, 3).SetEase(Ease::Linear).SetLoops(-1);
    // -360 degrees in 3 s is -120 a second, so 1.5 s gives -180.
    Step(90);  // 1.5 s
    EXPECT_NEAR(mover->Rect().localRotationZ, -180, 0.5f);
    // 4.5 s is 1.5 s into the second loop. The angle is -180 again and not -540, because a loop
    // restarts from the start value rather than adding to it.
    Step(180);  // 4.5 s
    EXPECT_NEAR(mover->Rect().localRotationZ, -180, 0.5f);
    // Endless loops do not finish by themselves. The return value is the number of tweens killed.
    EXPECT_EQ(KillTweens(*mover), 1);
}

TEST_F(NodeTweenTest, colour_and_fade_reach_the_screen) {
    auto* image = mover->GetComponent<Image>();
    DOColor(*image, Color{0, 0, 1, 1}, 0.5f);
    auto* group = Find("Canvas/Fader")->GetComponent<CanvasGroup>();
    DOFade(*group, 0, 0.5f);
    Step(40);
    EXPECT_TRUE(Probe(100, 1820).Near(0, 0, 255)) << Probe(100, 1820);
    EXPECT_TRUE(Probe(980, 1820).Near(0x20, 0x20, 0x40)) << "the group faded out";
    DOFade(*image, 0.5f, 0.5f);
    Step(40);
    // Blue at half alpha over the ground: 32 / 2 = 0x10 for red and green, (255 + 64) / 2, about
    // 0xA0, for blue.
    EXPECT_TRUE(Probe(100, 1820).Near(0x10, 0x10, 0xA0)) << Probe(100, 1820);
}

TEST_F(NodeTweenTest, destroying_the_node_mid_tween_ends_its_tweens_silently) {
    int completed = 0;
    DOScale(*mover, 3, 1).OnComplete([&] { ++completed; });
    DOFade(*mover->GetComponent<Image>(), 0, 1).OnComplete([&] { ++completed; });
    // This callback takes each new value and so counts on every update, not just at the end. The
    // counter is therefore already above zero when the node is destroyed, and the test compares it
    // with a later reading instead of with 0.
    DOValue(*mover, 0, 1, 1, [&](float) { ++completed; });
    Step(10);
    Destroy(mover);
    Step();  // the node goes at the end of this frame
    EXPECT_EQ(Find("Canvas/Mover"), nullptr);
    // Read after the frame in which the node goes, since tweens may still update during that
    // frame. The 90 frames that follow outlast the 1 s tweens.
    int before = completed;
    Step(90);
    EXPECT_EQ(completed, before) << "nothing runs against the dead node";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(NodeTweenTest, destroying_a_component_ends_only_its_own_tweens) {
    auto* image = mover->GetComponent<Image>();
    DOFade(*image, 0, 1);
    Tween scale = DOScale(*mover, 2, 1);
    Step(10);
    // Takes effect at once, between two frames, while the fade still has most of its second to
    // run.
    DestroyImmediate(image);
    Step(70);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, 2) << "the node's own tween ran to its end";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(NodeTweenTest, kill_tweens_of_a_node_takes_its_components_tweens_too) {
    DOScale(*mover, 2, 1);
    DOFade(*mover->GetComponent<Image>(), 0, 1);
    Tween other = DOScale(*Find("Canvas/Fader"), 2, 1);
    Step(5);
    // Two: the scale on the node itself and the fade on its image. The tween on the other node is
    // left alone.
    EXPECT_EQ(KillTweens(*mover), 2);
    EXPECT_TRUE(other.IsActive());
    float scale = mover->Rect().localScale.x;
    Step(10);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, scale);
    // The image's fade already went with the node's tweens, so there is nothing left to kill.
    EXPECT_EQ(KillTweens(*mover->GetComponent<Image>(), true), 0);
    DOScale(*mover, 4, 1);
    EXPECT_EQ(KillTweens(*mover, true), 1);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, 4) << "killed with complete: at its end";
}

TEST_F(NodeTweenTest, an_unscaled_tween_runs_while_the_time_scale_is_zero) {
    engine->Time().SetTimeScale(0);
    // SetUpdate(true) puts the tween on unscaled time. The fade below keeps the default and stands
    // still until the time scale is 1 again, then needs its full 0.5 s.
    Tween turn = DOLocalRotateZ(*mover, 90, 0.5f).SetUpdate(true);
    auto* group = Find("Canvas/Fader")->GetComponent<CanvasGroup>();
    Tween fade = DOFade(*group, 0, 0.5f);
    Step(40);
    EXPECT_FALSE(turn.IsActive());
    EXPECT_FLOAT_EQ(mover->Rect().localRotationZ, 90);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a scaled tween waits for the game";
    EXPECT_TRUE(Probe(980, 1820).Near(255, 255, 255));
    engine->Time().SetTimeScale(1);
    Step(40);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(NodeTweenTest, the_runner_kills_every_tween_when_it_goes) {
    Tween t = DOScale(*mover, 2, 1);
    // Destroys the fixture's runner while the engine lives on, so the later frames show that
    // nothing else steps the tween.
    tweens.reset();
    EXPECT_FALSE(t.IsActive());
    Step(10);
    EXPECT_FLOAT_EQ(mover->Rect().localScale.x, 1) << "no stepping without a runner";
}

}  // namespace
}  // namespace engine::test
