/*
 * Tests particle emission, lifetime, the cap and drawing. The first two tests turn off automatic
 * play, call Play and advance time by hand with Simulate, so the counts follow from the steps
 * alone. The third lets the runtime's frames start and move the particle, then checks its pixel
 * and the game's random sequence.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Random.h"

using namespace engine;
using rendertest::RenderFixture;

TEST_F(RenderFixture, BurstsEmitAtTheirTimeAndParticlesDieAfterTheirLife) {
    auto& particles = CreateGameObject("Sparks").AddComponent<ParticleSystem>();
    ParticleSettings& s = particles.Settings();
    s.playOnAwake = false;
    s.duration = 1.0f;
    s.startLifetime = 0.5f;
    s.bursts = {{0.0f, 12}, {0.3f, 5}};
    particles.Play();
    // The burst at time 0 is emitted by Play itself, before any time passes.
    EXPECT_EQ(particles.ParticleCount(), 12);
    particles.Simulate(0.2f);
    EXPECT_EQ(particles.ParticleCount(), 12);
    particles.Simulate(0.2f);
    // At 0.4 s the burst due at 0.3 s has joined: 12 + 5 = 17.
    EXPECT_EQ(particles.ParticleCount(), 17);
    particles.Simulate(0.2f);  // the first burst has lived 0.6 s
    EXPECT_EQ(particles.ParticleCount(), 5);
    particles.Simulate(0.5f);  // the cycle is over and nothing loops
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(RenderFixture, RateLoopingStopAndTheParticleCap) {
    auto& particles = CreateGameObject("Bubbles").AddComponent<ParticleSystem>();
    ParticleSettings& s = particles.Settings();
    s.playOnAwake = false;
    s.looping = true;
    s.startLifetime = 10.0f;
    s.rateOverTime = 20.0f;
    s.maxParticles = 30;
    particles.Play();
    // Each step emits 20 * 0.05 = 1 particle, so ten steps give 10.
    for (int i = 0; i < 10; ++i) particles.Simulate(0.05f);
    EXPECT_EQ(particles.ParticleCount(), 10);
    for (int i = 0; i < 40; ++i) particles.Simulate(0.05f);
    EXPECT_TRUE(particles.IsPlaying());
    // After 50 steps 50 particles would be due, and none has reached its 10 s life, so only the
    // cap holds the count at 30.
    EXPECT_EQ(particles.ParticleCount(), 30);
    particles.Stop();
    // A plain stop leaves existing particles alive; passing true removes them too.
    EXPECT_TRUE(particles.IsAlive());
    particles.Stop(true);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(RenderFixture, ParticlesPlayOnStartMoveAndLeaveTheGamesRandomAlone) {
    MakeCamera("Camera");
    Random::InitState(99);
    float expected = Random::Value();
    // Seeded again, so the value read at the end equals expected only if the particles drew
    // nothing from this generator.
    Random::InitState(99);

    GameObject& object = CreateGameObject("Fountain");
    auto& particles = object.AddComponent<ParticleSystem>();
    ParticleSettings& s = particles.Settings();
    s.startLifetime = 5.0f;
    s.startSpeed = 6.0f;
    s.direction = 90.0f;
    s.spread = 0.0f;
    s.startSize = 1.0f;
    s.startColor = Color::Green();
    s.endColor = Color::Green();
    s.bursts = {{0.0f, 1}};
    harness.RunFrames(30);  // half a second up at 6 units per second
    EXPECT_EQ(particles.ParticleCount(), 1);
    // Half a second at speed 6 is 3 units, or 30 pixels above the centre: 50 + 30 = 80.
    EXPECT_GT(ScreenPixel(50, 80).g, 0.5f);
    EXPECT_LT(ScreenPixel(50, 50).g, 0.1f);
    EXPECT_FLOAT_EQ(Random::Value(), expected);
}
