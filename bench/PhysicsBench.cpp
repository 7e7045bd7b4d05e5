// Our physics wrapper (components, transforms, the runtime's fixed step) against bare Box2D running the same
// bodies with the same step, in the same run: 300 balls of radius 0.25 dropped into a box, 10 s of game time.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

constexpr int BallCount = 300;
constexpr float BallRadius = 0.25f;
constexpr double GameSeconds = 10.0;
constexpr float Step = 0.02f;

struct Box {
    float x, y, width, height;
};
// Centres and full sizes. The floor's top is at y = 0 and the side walls' inner faces are at x =
// -6 and x = 6, reaching up to y = 20.5; the box is open above.
constexpr Box Walls[] = {{0.0f, -0.5f, 13.0f, 1.0f}, {-6.5f, 10.0f, 1.0f, 21.0f}, {6.5f, 10.0f, 1.0f, 21.0f}};

// Rows of 20, every other row shifted by a quarter of a ball so the pile does not stack in columns.
b2Vec2 BallStart(int i) {
    // Ball 25 is row 1, column 5 and starts at (-2.33, 1.6). Spacings of 0.55 and 0.6 exceed the
    // diameter of 0.5, so no two balls overlap at the start, and the rightmost centre, 5.37, stays
    // clear of the wall.
    int row = i / 20, column = i % 20;
    return {-5.2f + 0.55f * static_cast<float>(column) + (row % 2 ? 0.12f : 0.0f),
            1.0f + 0.6f * static_cast<float>(row)};
}

using Clock = std::chrono::steady_clock;

// Returns the seconds spent stepping; `heights` gets the balls' final heights.
double RunBare(std::vector<float>& heights) {
    // No engine code runs here, so gravity, friction, damping, density and iteration counts are
    // spelled out. They have to match what the wrapper uses, or the two runs simulate different
    // things; the height difference reported at the end would show it.
    b2World world({0.0f, -9.81f});
    for (const Box& wall : Walls) {
        b2BodyDef definition;
        // The type is left at Box2D's default, static, so walls never move and need no density.
        definition.position.Set(wall.x, wall.y);
        b2Body* body = world.CreateBody(&definition);
        b2PolygonShape shape;
        // SetAsBox takes half extents.
        shape.SetAsBox(wall.width / 2.0f, wall.height / 2.0f);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
    }
    std::vector<b2Body*> balls;
    for (int i = 0; i < BallCount; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = BallStart(i);
        definition.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&definition);
        b2CircleShape shape;
        shape.m_radius = BallRadius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        body->CreateFixture(&fixture);
        // Mass 1, as a Rigidbody2D has by default.
        b2MassData mass;
        body->GetMassData(&mass);
        // Inertia is scaled before the mass is overwritten, since the factor needs the old mass. A
        // disc of radius 0.25 and density 1 weighs about 0.196, so its inertia grows about 5.1
        // times, to 0.031. This must follow CreateFixture, which recomputes the mass from the
        // density.
        mass.I *= 1.0f / mass.mass;
        mass.mass = 1.0f;
        body->SetMassData(&mass);
        balls.push_back(body);
    }
    // Rounded rather than truncated, so the small error in the float 0.02 cannot cost a step: 10 /
    // 0.02 gives 500.
    const int steps = static_cast<int>(std::lround(GameSeconds / Step));
    auto start = Clock::now();
    for (int i = 0; i < steps; ++i) world.Step(Step, 8, 3);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    heights.clear();
    for (b2Body* body : balls) heights.push_back(body->GetPosition().y);
    return seconds;
}

double RunWrapper(std::vector<float>& heights) {
    support::HeadlessHarness harness;
    for (const Box& wall : Walls) {
        engine::GameObject& object = engine::CreateGameObject("Wall");
        object.GetTransform().SetPosition({wall.x, wall.y, 0.0f});
        object.AddComponent<engine::BoxCollider2D>(engine::Vector2{wall.width, wall.height});
    }
    std::vector<engine::Rigidbody2D*> balls;
    for (int i = 0; i < BallCount; ++i) {
        engine::GameObject& object = engine::CreateGameObject("Ball");
        b2Vec2 p = BallStart(i);
        object.GetTransform().SetPosition({p.x, p.y, 0.0f});
        balls.push_back(&object.AddComponent<engine::Rigidbody2D>());
        object.AddComponent<engine::CircleCollider2D>(BallRadius);
    }
    auto start = Clock::now();
    // Runs whole frames of the runtime, so the time includes what the engine does around the
    // physics step. Building the scene is left out, as in the bare run.
    harness.RunSeconds(GameSeconds);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    heights.clear();
    for (engine::Rigidbody2D* body : balls) heights.push_back(body->GetTransform().Position().y);
    return seconds;
}

// The library's own time for this benchmark covers both simulations and their setup; the separate
// figures are in the counters.
void WrapperAgainstBareBox2D(benchmark::State& state) {
    double bare = 0.0, wrapper = 0.0, drift = 0.0;
    int runs = 0;
    std::vector<float> bareHeights, wrapperHeights;
    for (auto _ : state) {
        // Alternate the order so neither run always finds the caches warm.
        if (runs % 2 == 0) {
            bare += RunBare(bareHeights);
            wrapper += RunWrapper(wrapperHeights);
        } else {
            wrapper += RunWrapper(wrapperHeights);
            bare += RunBare(bareHeights);
        }
        for (int i = 0; i < BallCount; ++i) {
            // Both runs fill their lists in BallStart order, so index i is the same ball in each.
            // The result is the worst gap over all balls and all iterations, not an average.
            drift = std::max(drift, static_cast<double>(std::fabs(bareHeights[static_cast<size_t>(i)] -
                                                                  wrapperHeights[static_cast<size_t>(i)])));
        }
        ++runs;
    }
    double bareMs = 1000.0 * bare / runs, wrapperMs = 1000.0 * wrapper / runs;
    state.counters["bare_ms"] = bareMs;
    state.counters["wrapper_ms"] = wrapperMs;
    state.counters["ratio"] = wrapperMs / bareMs;
    state.counters["max_height_difference"] = drift;
    std::printf("300 balls, 10 s of game time: bare Box2D %.2f ms, wrapper %.2f ms, ratio %.3f\n", bareMs,
                wrapperMs, wrapperMs / bareMs);
}
// An even count gives both orders equal weight: three iterations start with the bare run and three
// with the wrapper.
BENCHMARK(WrapperAgainstBareBox2D)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
