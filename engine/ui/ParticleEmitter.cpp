/*
 * Simulates short-lived squares or sprites in the node's local space and draws them. Play starts
 * emission and fires the burst; OnUpdate passes the frame time to Simulate, which ages and moves
 * the live particles, drops the dead ones and then emits what the rate owes. Stop ends emission
 * but lets live particles finish unless told to clear them. New particles come from Emit, which
 * enforces the cap.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// A range without width returns min and takes no random number, so widening a fixed range shifts
// the later draws of a seeded run.
float FloatRange::Draw() const { return max > min ? Random::Cosmetics().Range(min, max) : min; }

// Restarts the duration and the fraction owed, but keeps particles that are still alive.
void ParticleEmitter::Play() {
    emitting_ = true;
    emitTime_ = 0;
    pending_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    constexpr float kDegrees = static_cast<float>(M_PI) / 180.0f;
    // Particles over the cap are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The spread is split evenly about the angle: 90 with a spread of 30 gives 75 to 105
        // degrees. The order of the draws here, direction, speed, size, lifetime, decides what a
        // seed replays, so changing it changes the effect.
        float direction = (angle + (spread > 0 ? Random::Cosmetics().Range(-spread / 2, spread / 2) : 0.0f)) * kDegrees;
        float speed = startSpeed.Draw();
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.size = startSize.Draw();
        // The floor keeps the division by lifetime in ColorOf away from zero for ranges set in
        // code.
        p.lifetime = std::max(0.001f, lifetime.Draw());
        p.start = color;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        // Existing particles move before new ones are emitted, so a new one is first drawn at age
        // 0 on the pivot.
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // Emission stops at the end of the duration, counting only the time inside it.
    float emitFor = dt;
    if (duration > 0) {
        // With a duration of 1, 0.9 already used and a step of 0.25, only 0.1 s counts for
        // emission.
        emitFor = std::min(dt, duration - emitTime_);
        emitTime_ += dt;
        if (emitTime_ >= duration) emitting_ = false;
    }
    // Carries the fraction between frames, since a frame often owes less than one particle: a rate
    // of 10 at 0.016 s adds 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    pending_ += std::max(0.0f, rate) * std::max(0.0f, emitFor);
    int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(p.start, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleEmitter::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEmitter::OnUpdate() {
    auto& time = Engine::Get().Time();
    Simulate(static_cast<float>(useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

// Clears the particles too, so a node enabled again does not show old ones.
void ParticleEmitter::OnDisable() { Stop(true); }

void ParticleEmitter::Draw(UiDraw& draw) {
    for (const auto& p : particles_) {
        Color c = ColorOf(p);
        // The inherited alpha is applied to this copy only; particles that end up invisible are
        // not submitted.
        c.a *= draw.alpha;
        if (c.a <= 0) continue;
        Rect local{p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size};
        Placement at = PlacementOf(GetNode(), local, draw.screenHeight);
        if (sprite_ && sprite_->texture) draw.target.DrawSprite(*sprite_, at, c);
        else draw.target.FillRect(at, c);
    }
}

void ParticleEmitter::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "sprite", "color", "alpha", "endColor", "rate", "burst", "duration", "lifetime",
                   "startSpeed", "startSize", "angle", "spread", "gravity", "unscaledTime", "playOnAwake",
                   "maxParticles"});
    ReadGraphicFields(f);
    raycastTarget = false;
    if (f.Has("sprite")) sprite_ = Image::ResolveSprite(f.String("sprite", ""));
    if (f.Has("endColor")) {
        auto parsed = Color::FromHex(f.String("endColor", ""));
        if (!parsed) f.Fail("endColor", "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        endColor = *parsed;
    } else {
        // Without an end colour the particle keeps its start colour for life. This needs color to
        // be set, so it must stay after ReadGraphicFields.
        endColor = color;
    }
    // A number, or [min, max].
    auto range = [&](const char* key, FloatRange fallback) {
        const auto* raw = f.Raw(key);
        if (!raw) return fallback;
        if (raw->is_number()) return FloatRange{raw->get<float>(), raw->get<float>()};
        auto values = f.Floats(key);
        if (values.size() != 2 || values[0] > values[1]) f.Fail(key, "expected a number or [min, max]");
        return FloatRange{values[0], values[1]};
    };
    rate = f.Float("rate", rate);
    burst = f.Int("burst", burst);
    duration = f.Float("duration", duration);
    lifetime = range("lifetime", lifetime);
    startSpeed = range("startSpeed", startSpeed);
    startSize = range("startSize", startSize);
    angle = f.Float("angle", angle);
    spread = f.Float("spread", spread);
    gravity = f.Vector2("gravity", gravity);
    useUnscaledTime = f.Bool("unscaledTime", false);
    playOnAwake = f.Bool("playOnAwake", true);
    maxParticles = f.Int("maxParticles", maxParticles);
    if (rate < 0 || burst < 0 || maxParticles < 0) f.Fail("", "rate, burst and maxParticles must not be negative");
    // Checking min is enough, because range has already refused a min above max.
    if (lifetime.min <= 0) f.Fail("lifetime", "expected a lifetime above 0");
}

}  // namespace engine
