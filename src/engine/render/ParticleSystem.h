#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A closed range to draw values from.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant is a range of one value
    FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
};

enum class ParticleSpace { World, Local };

// What a particle system does; the fields an editor would set.
struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle, seconds
    bool looping = false;
    bool playOnAwake = true;
    FloatRange startLifetime{0.6f, 1.0f};
    FloatRange startSpeed{1.5f, 3.0f};     // units per second
    FloatRange startSize{0.1f, 0.2f};      // units
    FloatRange startRotation{0.0f, 0.0f};  // degrees
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);  // colour over the particle's life, towards this
    float endSizeMultiplier = 1.0f;                   // size over life, towards start size times this
    float gravity = 0.0f;                             // units per second squared, downwards
    float rateOverTime = 0.0f;                        // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    float shapeRadius = 0.0f;  // particles start anywhere in this circle
    float direction = 90.0f;   // degrees, 0 = right, 90 = up
    float spread = 360.0f;     // degrees around the direction
    ParticleSpace space = ParticleSpace::World;
    bool useUnscaledTime = false;
    uint32_t seed = 0;                     // 0: taken from the instance id
    std::shared_ptr<const Sprite> sprite;  // a soft white disc when none
};

// A small particle system: emits by rate and bursts over cycles, moves particles with speed and gravity,
// and fades their colour and size over their life. It has its own random source, so its particles do not
// change the game's random sequence.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // Starts (or restarts after Stop) emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; live particles finish their life unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // Advances the simulation; the engine calls it each frame.
    void Simulate(float deltaTime);

    void Start() override;
    void Update() override;
    void Draw(const DrawContext& context) override;

private:
    struct Particle {
        Vector2 position;  // world, or local to the object in local space
        Vector2 velocity;
        float rotation;
        float size;
        float age;
        float lifetime;
    };

    float Draw01();
    float Pick(const FloatRange& range) { return range.min + (range.max - range.min) * Draw01(); }
    void EmitOne();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    uint32_t _random = 0;
};

}  // namespace engine
