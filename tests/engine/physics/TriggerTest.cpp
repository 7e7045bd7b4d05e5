/*
 * Checks trigger reports and contact points. A logging component on the trigger's object writes
 * down each enter and exit, and the tests compare the resulting list of names in full, so a
 * doubled or lost report shows up. Reports arrive after the step, when the world is unlocked,
 * which is what lets a handler destroy objects. Contact points are instead read on demand into a
 * buffer owned by the caller.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::Collider2D;
using engine::Vector2;
using support::Ball;
using support::Place;
using support::Wall;

namespace {

// Records every trigger report on its object, with what the world looked like at that moment.
class TriggerLog : public engine::Component {
public:
    // The name is kept as text, so a report can still be compared after the object it speaks of
    // has been destroyed.
    struct Entry {
        std::string what;
        engine::Ref<Collider2D> other;
        // Read while the report is being delivered; true would mean that the handler was called
        // from inside a step.
        bool worldLocked;
        uint64_t frame;
    };
    std::vector<Entry> entries;
    // Optional hook, run for enter reports; exits are recorded without it.
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        Record("enter " + other.GetGameObject().Name(), other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        Record("exit " + other.GetGameObject().Name(), other);
    }

    std::vector<std::string> What() const {
        std::vector<std::string> result;
        for (const Entry& e : entries) result.push_back(e.what);
        return result;
    }

private:
    void Record(std::string what, Collider2D& other) {
        // The entry is stored before the hook runs, so a hook that counts entries already finds
        // its own report among them.
        entries.push_back({std::move(what), &other, engine::Physics2DSystem::Require().World().IsLocked(),
                           engine::Runtime::Require().FrameCount()});
        if (onEnter && entries.back().what.starts_with("enter")) onEnter(other);
    }
};

using Names = std::vector<std::string>;

TriggerLog& Zone(Vector2 center, Vector2 size) {
    auto& box = Wall("Zone", center, size);
    // The flag is set before the log is added. The log has to sit on the same object, since that
    // is where the reports go.
    box.SetIsTrigger(true);
    return box.GetGameObject().AddComponent<TriggerLog>();
}

TEST(Triggers, EnterAndExitReachTheTriggersObjectAfterTheStep) {
    support::HeadlessHarness harness;
    TriggerLog& zone = Zone({0.0f, 0.0f}, {4.0f, 1.0f});
    Ball("Ball", {0.0f, 3.0f}, 0.25f);
    harness.RunSeconds(2.0);
    // The zone reaches from y = -0.5 to 0.5 and has no floor under it. A ball that was stopped
    // would never bring the exit.
    ASSERT_EQ(zone.What(), (Names{"enter Ball", "exit Ball"})) << "a trigger does not stop what passes";
    for (const auto& e : zone.entries) EXPECT_FALSE(e.worldLocked) << "reports come after the step";
    EXPECT_LT(zone.entries[0].frame, zone.entries[1].frame);
}

TEST(Triggers, ColliderPairReportsOnceHoweverManyPiecesTouch) {
    support::HeadlessHarness harness;
    // A concave trigger made of several triangles, and a ball sitting over the join of two of them.
    auto& ell = Place("Ell", {0.0f, 0.0f}).AddComponent<engine::PolygonCollider2D>();
    ell.SetPoints({{-2.0f, -1.0f}, {2.0f, -1.0f}, {2.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 2.0f}});
    ell.SetIsTrigger(true);
    auto& log = ell.GetGameObject().AddComponent<TriggerLog>();
    engine::Rigidbody2D& ball = Ball("Ball", {-0.5f, -0.5f}, 0.4f);
    // Without gravity the ball stays over the join, so no exit can come from movement.
    ball.SetGravityScale(0.0f);
    harness.RunSeconds(0.2);
    EXPECT_EQ(log.What(), (Names{"enter Ball"}));

    // Rebuilding a shape between two steps is no exit and no new entry.
    ball.GetComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    // The body goes to kinematic and back before the next step, ending as it began. The list must
    // still hold the first entry alone.
    ball.SetBodyType(engine::RigidbodyType2D::Kinematic);
    ball.SetBodyType(engine::RigidbodyType2D::Dynamic);
    harness.RunSeconds(0.2);
    EXPECT_EQ(log.What(), (Names{"enter Ball"}));

    ball.GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
    harness.RunSeconds(0.1);
    EXPECT_EQ(log.What(), (Names{"enter Ball", "exit Ball"})) << "switching the collider off is an exit";
}

TEST(Triggers, HandlersMayDestroyWhatTheyAreToldAbout) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    TriggerLog& zone = Zone({0.0f, 0.0f}, {6.0f, 1.0f});
    zone.onEnter = [&](Collider2D& other) {
        engine::DestroyImmediate(other.GetGameObject());
        // The second report ends the zone itself, so from then on the log cannot be read; the
        // checks below look objects up by name.
        if (zone.entries.size() == 2) engine::DestroyImmediate(zone.GetGameObject());
    };
    // Three balls enter in the same step; the zone destroys each it is told about and, at the second, itself.
    Ball("A", {-2.0f, 1.0f}, 0.25f);
    Ball("B", {0.0f, 1.0f}, 0.25f);
    Ball("C", {2.0f, 1.0f}, 0.25f);
    harness.RunSeconds(1.0);
    EXPECT_EQ(engine::FindGameObject("Zone"), nullptr);
    int left = 0;
    for (const char* name : {"A", "B", "C"}) left += engine::FindGameObject(name) ? 1 : 0;
    // The count is checked and not which ball remains, so the test does not depend on the order of
    // reports.
    EXPECT_EQ(left, 1) << "the zone was gone before it could take the third";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(Triggers, ChildTriggerAlsoReportsToItsBodysObject) {
    support::HeadlessHarness harness;
    engine::GameObject& carrier = Place("Carrier", {0.0f, 0.0f});
    auto& body = carrier.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& carrierLog = carrier.AddComponent<TriggerLog>();
    engine::GameObject& sensor = engine::CreateGameObject("Sensor", &carrier.GetTransform());
    sensor.AddComponent<engine::CircleCollider2D>(1.0f).SetIsTrigger(true);
    auto& sensorLog = sensor.AddComponent<TriggerLog>();
    // The ball touches the sensor after falling 2 - 1 - 0.25 = 0.75. In half a second it falls
    // about 1.2, so it is still inside and no exit is due.
    Ball("Ball", {0.0f, 2.0f}, 0.25f);
    harness.RunSeconds(0.5);
    EXPECT_EQ(sensorLog.What(), (Names{"enter Ball"}));
    EXPECT_EQ(carrierLog.What(), (Names{"enter Ball"}));
}

TEST(Contacts, BodyReadsWhatItRestsOnIntoTheBuffer) {
    support::HeadlessHarness harness;
    auto& ground = Wall("Ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    // This trigger also overlaps the resting ball, so counting it would make the result 2.
    Wall("Zone", {0.0f, 0.0f}, {10.0f, 3.0f}).SetIsTrigger(true);
    engine::Rigidbody2D& ball = Ball("Ball", {0.0f, 1.0f}, 0.5f);
    harness.RunSeconds(1.0);

    std::array<engine::ContactPoint2D, 10> contacts;
    // A recognisable entry goes into slot 5, beyond the single contact expected, to show whether
    // the call touches the unused part.
    engine::ContactPoint2D kept(ground, ground, {9.0f, 9.0f}, {}, 0.0f);
    contacts[5] = kept;
    int count = ball.GetContacts(contacts);
    ASSERT_EQ(count, 1) << "triggers bring no contact points";
    // Seen from the ball, the first collider is the one it touches and the other is its own.
    EXPECT_EQ(contacts[0].Collider(), &ground);
    EXPECT_EQ(contacts[0].OtherCollider(), ball.GetComponent<Collider2D>());
    // The ground has no body, so there is none to report.
    EXPECT_EQ(contacts[0].Rigidbody(), nullptr);
    EXPECT_NEAR(contacts[0].Normal().y, 1.0f, 1e-3f) << "pointing from the ground to the ball";
    EXPECT_NEAR(contacts[0].Point().y, 0.0f, 0.02f);
    EXPECT_EQ(contacts[5].Point(), kept.Point()) << "entries past the count are left alone";

    std::array<engine::ContactPoint2D, 4> fromGround;
    ASSERT_EQ(ground.GetContacts(fromGround), 1);
    // Asked from the ground, the two colliders change places and the normal turns round.
    EXPECT_EQ(fromGround[0].Collider(), ball.GetComponent<Collider2D>());
    EXPECT_NEAR(fromGround[0].Normal().y, -1.0f, 1e-3f);
    EXPECT_TRUE(ground.IsTouching(*ball.GetComponent<Collider2D>()));

    engine::DestroyImmediate(ball.GetGameObject());
    // The buffer is not filled again here; the entry read before the ball was destroyed notices by
    // itself.
    EXPECT_EQ(fromGround[0].Collider(), nullptr) << "a kept entry reads null once its collider is gone";
}

}  // namespace
