// Particles on a canvas: a graphic that emits sprites (or plain squares) from
// its node's pivot at a rate and in bursts, each living its lifetime, moving
// at its start speed in a cone, pulled by gravity, fading from its start
// colour to the end colour. Particles live in the node's own space, so they
// move with it. Every draw goes through engine::Random, so a seed replays it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A value drawn uniformly from [min, max].
struct FloatRange {
    float min = 0, max = 0;
    float Draw() const;
};

class ParticleEmitter : public Cloneable<ParticleEmitter, Graphic> {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float age = 0;
        float lifetime = 1;
        Color start;
    };

    // Particles per second while emitting.
    float rate = 10;
    // Particles emitted at once when it starts playing.
    int burst = 0;
    // Seconds it emits after Play; 0 or less: until Stop.
    float duration = 0;
    FloatRange lifetime{1, 1};
    FloatRange startSpeed{100, 100};
    FloatRange startSize{20, 20};
    // Direction of emission in degrees (90 = up) and the cone's full width.
    float angle = 90;
    float spread = 0;
    // Canvas units per second squared, y up.
    Vec2 gravity{0, 0};
    // The colour at the end of a particle's life (the start colour is `color`).
    Color endColor = Color::White();
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;

    void Play();
    // Stops emitting; with clear the live particles vanish too.
    void Stop(bool clear = false);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    // Emits `count` particles now (capped by maxParticles).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    // Advances the particles by `seconds` (the frame hook calls it).
    void Simulate(float seconds);

    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's colour at its age.
    Color ColorOf(const Particle& p) const;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    void Draw(UiDraw& draw) override;
    bool Raycast(Vec2) const override { return false; }
    void ReadFields(const FieldReader& fields);

    ParticleEmitter() { raycastTarget = false; }
    ParticleEmitter(const ParticleEmitter&) = default;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;
    float pending_ = 0;
};

}  // namespace engine
