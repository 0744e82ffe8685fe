// Particles of the second widget scene: a burst that lives its lifetime on
// screen, emission at a rate for a duration, gravity, colour over life, a
// seed that replays, and scaled or unscaled time.
#include "Widgets2Fixture.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/ui/ParticleEmitter.h"

namespace engine::test {
namespace {

// "Sparks" sits at design pixel (240, 1620): a burst of 20 green squares of
// 40 units, at rest, living 1 s, emitted for 0.1 s.
class ParticleTest : public Widgets2Test {
protected:
    void SetUp() override {
        Widgets2Test::SetUp();
        sparks = Get<ParticleEmitter>("Canvas/Sparks");
        ASSERT_NE(sparks, nullptr);
    }
    ParticleEmitter* sparks = nullptr;
};

TEST_F(ParticleTest, a_burst_shows_for_its_lifetime_then_the_emitter_stops) {
    EXPECT_FALSE(sparks->IsPlaying()) << "not played on awake";
    EXPECT_TRUE(Probe(240, 1620).Near(0x20, 0x20, 0x40));
    sparks->Play();
    EXPECT_EQ(sparks->ParticleCount(), 20u);
    Step();
    EXPECT_TRUE(Probe(240, 1620).Near(0, 255, 0)) << Probe(240, 1620);
    EXPECT_TRUE(Probe(240, 1660).Near(0x20, 0x20, 0x40)) << "a 40-unit square ends 20 below its centre";
    Step(50);  // 0.85 s
    EXPECT_EQ(sparks->ParticleCount(), 20u);
    EXPECT_TRUE(sparks->IsPlaying());
    Step(10);  // 1.02 s
    EXPECT_EQ(sparks->ParticleCount(), 0u);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(Probe(240, 1620).Near(0x20, 0x20, 0x40)) << "gone from the screen";
}

TEST_F(ParticleTest, emits_at_its_rate_for_its_duration) {
    sparks->burst = 0;
    sparks->rate = 8;
    sparks->duration = 1;
    sparks->lifetime = {5, 5};
    sparks->Play();
    // Frames of 1/8 s: one particle each.
    Step(4, 0.125);
    EXPECT_EQ(sparks->ParticleCount(), 4u);
    Step(8, 0.125);
    EXPECT_EQ(sparks->ParticleCount(), 8u) << "no more after the duration";
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_TRUE(sparks->IsPlaying()) << "its particles still live";
    sparks->Stop(true);
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(ParticleTest, gravity_and_colour_over_life_shape_each_particle) {
    sparks->lifetime = {2, 2};
    sparks->gravity = {0, -100};
    sparks->endColor = Color{0, 1, 0, 0};
    sparks->Emit(1);
    Step(60);
    const auto& p = sparks->Particles().front();
    // Stepped per frame: the fall after 1 s is 100 * (1/60)^2 * 60 * 61 / 2.
    EXPECT_NEAR(p.position.y, -50.83f, 0.05f);
    EXPECT_NEAR(p.velocity.y, -100, 0.01f);
    EXPECT_NEAR(sparks->ColorOf(p).a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(p.position.x, 0);
}

TEST_F(ParticleTest, the_same_seed_replays_the_same_particles) {
    sparks->startSpeed = {50, 200};
    sparks->startSize = {10, 30};
    sparks->spread = 120;
    auto run = [&] {
        sparks->Clear();
        Random::Seed(99);
        sparks->Emit(10);
        Step(5);
        std::vector<std::pair<float, float>> out;
        for (const auto& p : sparks->Particles()) out.emplace_back(p.position.x, p.size);
        return out;
    };
    auto first = run();
    auto second = run();
    EXPECT_EQ(first, second);
    std::set<float> sizes;
    for (auto& [x, size] : first) sizes.insert(size);
    EXPECT_GT(sizes.size(), 5u) << "the draws do vary";
}

TEST_F(ParticleTest, scaled_particles_freeze_at_time_scale_zero_and_unscaled_ones_go_on) {
    engine->Time().SetTimeScale(0);
    sparks->Play();
    Step(90);
    EXPECT_EQ(sparks->ParticleCount(), 20u) << "paused with the game";
    sparks->Stop(true);
    sparks->useUnscaledTime = true;
    sparks->Play();
    Step(90);
    EXPECT_EQ(sparks->ParticleCount(), 0u);
}

}  // namespace
}  // namespace engine::test
