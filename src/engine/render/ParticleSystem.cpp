/*
 * Simulates short-lived sprites. Update feeds frame time to Simulate, which ages and moves live
 * particles, removes the dead and then emits new ones from bursts and a steady rate. Every
 * emission goes through Emit, which enforces the particle limit, and takes its random values from
 * Draw01. Draw derives colour and size from age, so neither is stored per step.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Draw divides by the sprite's size, so these dimensions affect smoothness, not how large
// particles appear.
std::shared_ptr<const Sprite> DefaultSprite() {
    GradientSpec soft;
    soft.width = 32;
    soft.height = 32;
    soft.direction = GradientDirection::Radial;
    soft.from = Color::White();
    soft.to = Color::White().WithAlpha(0.0f);
    soft.placement = {32.0f, {0.5f, 0.5f}};
    return SpriteFactory::Gradient(soft);
}

}  // namespace

// A xorshift generator. Zero would stay zero for ever, so it marks the unseeded state, and `| 1u`
// keeps the derived seed away from it. A non-zero state never returns to zero, so changing the
// seed after the first draw has no effect.
float ParticleSystem::Draw01() {
    if (_random == 0) {
        auto id = GetInstanceID();
        _random = _settings.seed != 0 ? _settings.seed : static_cast<uint32_t>(id * 2654435761u) | 1u;
    }
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(_random >> 8) / 16777216.0f;
}

void ParticleSystem::Start() {
    // A script may have called Play already; a second call would repeat the bursts at time 0.
    if (_settings.playOnAwake && !_playing) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    // Bursts at time 0 go out at once.
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time <= 0.0f) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    float angle = (_settings.direction + (Draw01() - 0.5f) * _settings.spread) * Mathf::Deg2Rad;
    Vector2 heading{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the circle's area: a draw of 0.25 gives half
    // the radius, which encloses a quarter of the area.
    float r = _settings.shapeRadius * std::sqrt(Draw01());
    float placeAngle = Draw01() * 2.0f * Mathf::PI;
    Vector2 offset{r * std::cos(placeAngle), r * std::sin(placeAngle)};
    Particle p{};
    if (_settings.space == ParticleSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(offset).XY();
        // Normalized, so the object's scale does not change the speed.
        p.velocity = t.TransformDirection(heading).Normalized() * Pick(_settings.startSpeed);
    } else {
        p.position = offset;
        p.velocity = heading * Pick(_settings.startSpeed);
    }
    p.rotation = Pick(_settings.startRotation);
    p.size = Pick(_settings.startSize);
    // Kept above zero because Draw divides by it.
    p.lifetime = std::max(1e-3f, Pick(_settings.startLifetime));
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // Age and move the living first, so particles born this step start where they are born.
    for (Particle& p : _particles) {
        p.age += deltaTime;
        p.velocity.y -= _settings.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    float before = _cycleTime;
    _cycleTime += deltaTime;
    // The window excludes its start, so a burst on the border of two steps fires once, and those
    // at time 0 are left to Play.
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time > before && burst.time <= _cycleTime && burst.time <= _settings.duration)
            Emit(burst.count);
    // Fractions carry over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps 0.5, so
    // the next one emits 3.
    _emitDebt += _settings.rateOverTime * deltaTime;
    int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);

    if (_cycleTime >= _settings.duration) {
        if (_settings.looping && _settings.duration > 0.0f) {
            // With a duration of 1, a time of 1.25 wraps to 0.25. Bursts up to there go out now,
            // since the next step looks only after 0.25.
            _cycleTime = std::fmod(_cycleTime, _settings.duration);
            for (const ParticleBurst& burst : _settings.bursts)
                if (burst.time <= _cycleTime) Emit(burst.count);
        } else {
            _playing = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(_settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (_particles.empty()) return;
    std::shared_ptr<const Sprite> shown = _settings.sprite ? _settings.sprite : DefaultSprite();
    const Sprite& sprite = *shown;
    float spriteSize = std::max(sprite.Size().x, sprite.Size().y);
    Matrix2D toTarget = context.worldToTarget;
    if (_settings.space == ParticleSpace::Local) toTarget = toTarget * GetTransform().WorldMatrix();
    Color tint = MaterialColor();
    for (const Particle& p : _particles) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Halfway through life, a size of 0.2 with an end multiplier of 0.5 becomes 0.15 units
        // along the sprite's longer side.
        float size = p.size * (1.0f + (_settings.endSizeMultiplier - 1.0f) * life) / spriteSize;
        SpriteDrawOptions options;
        options.tint = Color::Lerp(_settings.startColor, _settings.endColor, life) * tint;
        Matrix2D place = Matrix2D::Trs(p.position, p.rotation * Mathf::Deg2Rad, {size, size});
        context.target.DrawSprite(sprite, toTarget * place, options);
    }
}

}  // namespace engine
