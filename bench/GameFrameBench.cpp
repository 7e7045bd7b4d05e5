// A game frame against bare physics, in the same run: a shipped level (4) with its ball limit raised to 200,
// played headless with one fixed step per frame and 10 scripted pops. The game frame (input, fixed step,
// updates, routines, animation; nothing is drawn) is timed frame by frame; then the same bodies are copied
// into a bare Box2D world and stepped as often. Printed: both medians and their ratio (aim: under 1.5).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include "app/assets/DataAsset.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "core/banks/JSONBank.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldRun.h"
#include "level/PlayableObjectsHolder.h"
#include "play/GameControlls.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int LevelNum = 4;
constexpr int Balls = 200;
constexpr int Frames = 600;
constexpr int Pops = 10;

// Takes a copy because sorting would reorder the caller's samples. Needs at least one value. For
// an even count it picks the upper of the two middle ones: 600 samples give index 300. A median
// keeps the few slow pop frames from shifting the result, as a mean would not.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// With the frame as long as the fixed step, a frame advances physics by one step, which makes it
// comparable with a single Step call on the bare world.
engine::RuntimeOptions OneStepPerFrame() {
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.frameTime = options.fixedDeltaTime;
    return options;
}

// The world's bodies and fixtures, copied into a fresh world (joints are left out).
std::unique_ptr<b2World> CopyWorld(const b2World& source) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    for (const b2Body* body = source.GetBodyList(); body != nullptr; body = body->GetNext()) {
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        definition.gravityScale = body->GetGravityScale();
        definition.fixedRotation = body->IsFixedRotation();
        definition.bullet = body->IsBullet();
        // Sleeping bodies cost Box2D almost nothing, so the copy must start with the same ones
        // asleep and disabled or its steps would do different work.
        definition.awake = body->IsAwake();
        definition.enabled = body->IsEnabled();
        b2Body* target = copy->CreateBody(&definition);
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            b2FixtureDef fixtureDef;
            fixtureDef.density = fixture->GetDensity();
            fixtureDef.friction = fixture->GetFriction();
            fixtureDef.restitution = fixture->GetRestitution();
            fixtureDef.isSensor = fixture->IsSensor();
            fixtureDef.filter = fixture->GetFilterData();
            const b2Shape* shape = fixture->GetShape();
            // Declared outside the switch because fixtureDef.shape may point to it until
            // CreateFixture runs. CreateFixture clones the shape it is given, so neither this
            // local nor the source world's shapes are shared with the copy.
            b2ChainShape chain;
            switch (shape->GetType()) {
                case b2Shape::e_circle:
                    fixtureDef.shape = shape;
                    break;
                case b2Shape::e_polygon:
                    fixtureDef.shape = shape;
                    break;
                case b2Shape::e_edge:
                    fixtureDef.shape = shape;
                    break;
                case b2Shape::e_chain: {
                    const auto* original = static_cast<const b2ChainShape*>(shape);
                    // The neighbour vertices at both ends are passed on too, as they smooth
                    // collisions at the chain's ends. A closed loop also survives this, since
                    // Box2D stores it with its first vertex repeated at the end.
                    chain.CreateChain(original->m_vertices, original->m_count, original->m_prevVertex,
                                      original->m_nextVertex);
                    fixtureDef.shape = &chain;
                    break;
                }
                default:
                    // Continues the fixture loop, not the switch, so a shape of another type is
                    // left out and CreateFixture is never called with a null shape.
                    continue;
            }
            target->CreateFixture(&fixtureDef);
        }
    }
    return copy;
}

// Times are in seconds. The body count covers the whole copied world, walls and other static
// bodies included, while onField is taken after settling and before the first pop.
struct Figures {
    double gameFrame = 0.0;
    double bareStep = 0.0;
    int bodies = 0;
    int onField = 0;
};

Figures Measure() {
    level_test::FieldRun run(OneStepPerFrame());
    engine::GameObject& score = engine::CreateGameObject("Score");
    score.AddComponent<ScoreForObjectDataSingleton>(DataAsset::Load<ScoreForObjectsScriptObj>());
    // The object is made before the level is launched, so it has to outlive scene loads.
    engine::DontDestroyOnLoad(score);
    // Starts from the shipped text, so apart from the two values replaced below the level keeps
    // its own layout and rules.
    nlohmann::json level = nlohmann::json::parse(*run.Bank().LevelText(LevelNum));
    level["gameLevel"]["ballsAmount"] = Balls;
    // Far above the ten scripted pops.
    level["gameLevel"]["movesToComplete"] = 100;
    run.ReadyRegistry();
    run.Launch(level.dump(), LevelNum);
    run.Harness().RunSeconds(4.0);  // the first fill lands and settles

    Figures figures;
    figures.onField = static_cast<int>(run.OnField().size());
    std::vector<double> frames;
    frames.reserve(Frames);
    engine::Runtime& runtime = run.Harness().Runtime();
    for (int frame = 0; frame < Frames; ++frame) {
        // 600 / 10 gives a pop on frames 0, 60, 120 and so on up to 540. Pops must stay between 1
        // and Frames: a larger value makes the divisor zero.
        if (frame % (Frames / Pops) == 0) {
            // A pop: the press lands on a ball on the field, as a player's finger would.
            const std::vector<engine::GameObject*> field = run.OnField();
            // The field is listed afresh for each pop because earlier pops change it. The frame
            // number wraps over the list: frame 60 takes index 60 of 200 objects, or index 10 of
            // 50. An empty field means no press on this frame.
            if (!field.empty()) {
                const engine::Vector3 at =
                    field[static_cast<size_t>(frame) % field.size()]->GetTransform().Position();
                GameControlls::Require().Dispatch({at.x, at.y});
            }
        }
        // The clock starts after the target has been looked up and the press dispatched, so the
        // search for a ball is not charged to the game.
        const auto start = Clock::now();
        runtime.Frame();
        frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    figures.gameFrame = Median(frames);

    // Copied after the last game frame, so the bare run starts from the state the game ended in.
    // The copy is independent: stepping it leaves the game's world untouched.
    const std::unique_ptr<b2World> bare = CopyWorld(engine::Physics2DSystem::Require().World());
    figures.bodies = bare->GetBodyCount();
    std::vector<double> steps;
    steps.reserve(Frames);
    for (int step = 0; step < Frames; ++step) {
        const auto start = Clock::now();
        // Same step length and solver iterations as the engine's own constants, so a difference in
        // time does not come from a different solver setting.
        bare->Step(runtime.Options().fixedDeltaTime, engine::Physics2DSystem::VelocityIterations,
                   engine::Physics2DSystem::PositionIterations);
        steps.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    figures.bareStep = Median(steps);
    return figures;
}

void BM_GameFrameAgainstBarePhysics(benchmark::State& state) {
    Figures figures;
    for (auto _ : state) {
        figures = Measure();
        // Reports the median game frame as the iteration's time; the launch, the settling and the
        // bare steps would otherwise swamp it.
        state.SetIterationTime(figures.gameFrame);
    }
    const double ratio = figures.gameFrame / figures.bareStep;
    state.counters["gameFrame_us"] = figures.gameFrame * 1e6;
    state.counters["bareStep_us"] = figures.bareStep * 1e6;
    state.counters["ratio"] = ratio;
    state.counters["bodies"] = figures.bodies;
    std::printf(
        "game frame %.1f us, bare Box2D step %.1f us (%d bodies, %d objects on the field): ratio %.2f\n",
        figures.gameFrame * 1e6, figures.bareStep * 1e6, figures.bodies, figures.onField, ratio);
}

}  // namespace

// The iteration count is fixed because the library would otherwise repeat the whole measurement
// until the reported times add up to its minimum: at 500 us a run, half a second takes 1000 level
// launches.
BENCHMARK(BM_GameFrameAgainstBarePhysics)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
