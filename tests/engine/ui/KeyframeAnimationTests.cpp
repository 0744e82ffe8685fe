// Keyframe clips of the second widget scene's box (its own position, its
// lid's rotation and alpha), clips from a JSON resource, and the animator's
// parameters read from the template.
#include "Widgets2Fixture.h"

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyframeAnimation.h"

namespace engine::test {
namespace {

// The box starts at anchored (200, 300), design centre (740, 1620), 200 units square.
class KeyframeTest : public Widgets2Test {
protected:
    // The animation has one callback slot rather than a listener list, so the fixture fills it
    // here and a test sees the names of finished clips in order.
    void SetUp() override {
        Widgets2Test::SetUp();
        box = Find("Canvas/Box");
        anim = box->GetComponent<KeyframeAnimation>();
        ASSERT_NE(anim, nullptr);
        anim->onComplete = [this](const std::string& clip) { completed.push_back(clip); };
    }
    // The callback captures this fixture, so it is dropped before the base takes the scene down.
    // The resource roots are static and would carry over into the next test, so they are emptied
    // here for the tests that set them.
    void TearDown() override {
        anim->onComplete = nullptr;
        Resources::SetRoots({});
        Widgets2Test::TearDown();
    }
    Node* box = nullptr;
    KeyframeAnimation* anim = nullptr;
    std::vector<std::string> completed;
};

TEST_F(KeyframeTest, a_clip_moves_through_its_keys_and_ends_on_its_last_state) {
    ASSERT_TRUE(anim->Play("open"));
    Node* lid = Find("Canvas/Box/Lid");
    // Half way through a clip of one second: the box has risen from 300 to 350 on its way to 400,
    // and alpha is at 0.75 between 1 and 0.5.
    Step(30);  // 0.5 s
    EXPECT_NEAR(box->Rect().anchoredPosition.y, 350, 0.5f);
    EXPECT_NEAR(lid->Rect().localRotationZ, 45, 0.5f) << "a key in the middle";
    EXPECT_NEAR(lid->GetComponent<Image>()->color.a, 0.75f, 0.01f) << "alpha between its two keys";
    EXPECT_TRUE(completed.empty());
    // 66 frames in all make 1.1 s, past the end, so the values below must be exact and not merely
    // near.
    Step(36);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(completed, std::vector<std::string>{"open"});
    EXPECT_FLOAT_EQ(box->Rect().anchoredPosition.x, 200);
    EXPECT_FLOAT_EQ(box->Rect().anchoredPosition.y, 400);
    EXPECT_FLOAT_EQ(lid->Rect().localRotationZ, 90);
    EXPECT_FLOAT_EQ(lid->GetComponent<Image>()->color.a, 0.5f);
    // On screen: the box 100 units higher, its lid standing up, half seen.
    EXPECT_TRUE(Probe(740, 1600).Near(0xC0, 0x80, 0x40)) << Probe(740, 1600);
    // Anchored y grows upwards but probes count y downwards. The box's centre goes from 1620 to
    // 1520, so it now spans 1420 to 1620: y 1600 is still inside, while 1700 was inside only
    // before the move.
    EXPECT_TRUE(Probe(740, 1700).Near(0x20, 0x20, 0x40)) << "where the box was";
    // The expected colour is white at alpha 0.5 over the ground 0x20, 0x20, 0x40: (255 + 32) / 2
    // is about 0x90 and (255 + 64) / 2 about 0xA0.
    EXPECT_TRUE(Probe(740, 1350).Near(0x90, 0x90, 0xA0, 16)) << Probe(740, 1350);
    EXPECT_TRUE(Probe(820, 1400).Near(0x20, 0x20, 0x40)) << "the lid no longer lies flat";
    // Further frames after the end must not report the clip again.
    Step(10);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(KeyframeTest, a_looping_clip_wraps_and_never_completes) {
    ASSERT_TRUE(anim->Play("open", true));
    // 1.5 s into a looping clip of 1 s is 0.5 s into the second round, hence the same 350 as half
    // way through the first.
    Step(90);  // 1.5 s
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_NEAR(box->Rect().anchoredPosition.y, 350, 0.5f);
    EXPECT_TRUE(completed.empty());
    anim->Stop();
    float y = box->Rect().anchoredPosition.y;
    Step(10);
    EXPECT_FLOAT_EQ(box->Rect().anchoredPosition.y, y) << "a stopped clip stays where it is";
}

TEST_F(KeyframeTest, an_unknown_clip_is_refused_and_a_clone_shares_the_clips_on_its_own_nodes) {
    EXPECT_FALSE(anim->Play("close"));
    EXPECT_FALSE(anim->IsPlaying());
    // The copy can play "open" without a clip being added to it. Its tracks must find the lid
    // under the copy, so the original's lid stays at 0 while the copy's turns to 90.
    Node* copy = Instantiate(*box, box->Parent());
    Step();
    auto* copyAnim = copy->GetComponent<KeyframeAnimation>();
    ASSERT_TRUE(copyAnim->Play("open"));
    Step(70);
    EXPECT_FLOAT_EQ(copy->Find("Lid")->Rect().localRotationZ, 90);
    EXPECT_FLOAT_EQ(Find("Canvas/Box/Lid")->Rect().localRotationZ, 0) << "the original is untouched";
    EXPECT_TRUE(completed.empty()) << "a copy does not share the original's callback";
}

TEST_F(KeyframeTest, clips_load_from_a_json_resource_and_a_bad_one_is_logged) {
    Resources::SetRoots({TEST_RESOURCE_DIR});
    Node* fader = Find("Canvas/Fader");
    auto* clips = fader->AddComponent<KeyframeAnimation>();
    ASSERT_TRUE(clips->LoadClips("Animations/Pulse"));
    EXPECT_FLOAT_EQ(clips->Clip("pulse")->length, 0.4f) << "a length given";
    EXPECT_FLOAT_EQ(clips->Clip("fade")->length, 0.5f) << "the last key's time";
    ASSERT_TRUE(clips->Play("pulse"));
    // The middle of the 0.4 s clip, where the scale peaks at 2. The 20 frames after it bring the
    // total to 0.53 s, past the end, where the scale is back at 1.
    Step(12);  // 0.2 s
    EXPECT_NEAR(fader->Rect().localScale.x, 2, 0.05f);
    Step(20);
    EXPECT_FLOAT_EQ(fader->Rect().localScale.x, 1);
    ASSERT_TRUE(clips->Play("fade"));
    Step(40);
    EXPECT_FLOAT_EQ(fader->Find("Image")->GetComponent<Image>()->color.a, 0) << "the child's graphic fades";

    // Created after the good load, so the two lines counted below belong to the two failing loads,
    // one each.
    ErrorLog log;
    EXPECT_FALSE(clips->LoadClips("Animations/Broken")) << "a key without a time";
    EXPECT_FALSE(clips->LoadClips("Animations/Missing"));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(clips->HasClip("pulse")) << "the clips already loaded stay";
}

TEST_F(KeyframeTest, alpha_keys_fade_a_canvas_group_before_the_graphic) {
    KeyframeClip clip;
    clip.name = "out";
    clip.length = 1;
    KeyframeClip::Track track;
    // Each key is a time and a value: alpha 1 at 0 s, 0.25 at 1 s. The track names no child, and
    // it acts on the node that holds the animation.
    track.alpha = {{0, 1}, {1, 0.25f}};
    clip.tracks.push_back(track);
    Node* fader = Find("Canvas/Fader");
    auto* anim2 = fader->AddComponent<KeyframeAnimation>();
    anim2->AddClip(clip);
    ASSERT_TRUE(anim2->Play("out"));
    Step(70);
    EXPECT_FLOAT_EQ(fader->GetComponent<CanvasGroup>()->alpha, 0.25f);
    EXPECT_FLOAT_EQ(fader->Find("Image")->GetComponent<Image>()->color.a, 1);
    // White at a quarter over the ground: 32 + 0.25 * 223 is about 0x58 and 64 + 0.25 * 191 about
    // 0x70. The image keeps alpha 1, so the fade on screen comes from the group alone.
    EXPECT_TRUE(Probe(980, 1820).Near(0x58, 0x58, 0x70, 16)) << Probe(980, 1820);
}

TEST_F(KeyframeTest, animator_parameters_come_from_the_template_and_triggers_are_consumed) {
    auto* animator = box->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(animator->IsTriggerSet("Next"));

    animator->SetInteger("State", 2);
    animator->SetTrigger("Next");
    EXPECT_EQ(animator->GetInteger("State"), 2);
    // Consuming returns whether the trigger was set and clears it in the same call, which is why
    // the second call returns false.
    EXPECT_TRUE(animator->ConsumeTrigger("Next"));
    EXPECT_FALSE(animator->ConsumeTrigger("Next")) << "a trigger fires once";
    EXPECT_FALSE(animator->ConsumeTrigger("Unknown"));

    // "State" holds the integer 2 here, yet it is not converted to true.
    EXPECT_FALSE(animator->GetBool("State")) << "a parameter of another type reads as the default";
    EXPECT_EQ(animator->GetInteger("Missing"), 0);

    animator->Play("Step1");
    // Playing the current state again still counts as a play, so PlayCount() reaches 2 while the
    // state's name stays the same.
    animator->Play("Step1");
    EXPECT_EQ(animator->CurrentState(), "Step1");
    EXPECT_EQ(animator->PlayCount(), 2);
}

}  // namespace
}  // namespace engine::test
