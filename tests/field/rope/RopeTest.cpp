/*
 * Builds ropes between a fixed start and an end object and checks their segments, joints, line,
 * collider, cutting and rebuilding. RopeRig holds the scene and a set of rope data; a test alters
 * the data, calls Build(), which hands it to the rope and runs one frame, and then reads the
 * result. Building and destroying take effect with the frames, so the tests step the harness
 * before they look. Segment counts come from given points, from an explicit amount, or else from
 * the distance and the segment length.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/settings/GameSessionSettingsContainerScriptObj.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "core/events/EventsHolderAudio.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/rope/Rope.h"
#include "field/rope/RopeContainerData.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

// A rope hanging from a fixed start at (0, 0) to a free end object, with the shipped settings.
class RopeRig {
public:
    // The default end lies 4.5 units from the start, the distance behind the 4 segments that
    // several tests expect.
    explicit RopeRig(engine::Vector2 end = {4.5f, 0.0f})
        : _harness(support::HeadlessHarness::DefaultOptions()),
          _settings(DataAsset::Load<GameSessionSettingsContainerScriptObj>()) {
        // The settings are put into the scene before any rope is built.
        engine::CreateGameObject("Settings").AddComponent<GameSessionSettingsSingleton>(_settings);
        engine::GameObject& carrier = engine::CreateGameObject("Carrier");
        // Kinematic, so that gravity does not pull the start of the rope down with the rest.
        carrier.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& start = carrier.AddComponent<engine::HingeJoint2D>();
        rope = &carrier.AddComponent<Rope>();
        rope->_mainHingeJoint = &start;
        engine::GameObject& burstTemplate = engine::CreateGameObject("Burst");
        burstTemplate.AddComponent<engine::ParticleSystem>();
        // A model for the bursts of a cut, kept inactive so that it does not play in the scene
        // itself.
        burstTemplate.SetActive(false);
        rope->_ropeParticles = &burstTemplate;
        endObject = &engine::CreateGameObject("End");
        endObject->GetTransform().SetPosition({end.x, end.y, 0.0f});
        endBody = &endObject->AddComponent<engine::Rigidbody2D>();
        // The end object has a joint of its own; the rope connects it to the last segment, and
        // that is what holds the end up.
        endObject->AddComponent<engine::HingeJoint2D>();
        data.SetEndPoint(endObject);
        data.SetThickness(0.75f);
        data.SetSegmentLength(0.25f);
        data.SetEdgeColliderRadius(0.39f);
        data.SetUseHingeJointLayerMask(true);
        data.SetUseEdgeColliderLayerMask(true);
        data.SetLinearDrag(1.0f);
    }

    // May be called again after a change to data, which replaces the rope built before.
    void Build() {
        rope->Construct(data);
        // Built at the end of the frame, before the physics has moved anything.
        _harness.RunFrames(1);
    }

    // Valid while the segments exist: after a cut the list keeps its length but holds null
    // entries, which this would dereference.
    std::vector<engine::Vector2> SegmentPositions() const {
        std::vector<engine::Vector2> positions;
        for (engine::HingeJoint2D* joint : rope->RopeHingeJoint()) {
            const engine::Vector3 at = joint->GetTransform().Position();
            positions.push_back({at.x, at.y});
        }
        return positions;
    }

    support::HeadlessHarness& Harness() { return _harness; }

    Rope* rope = nullptr;
    engine::GameObject* endObject = nullptr;
    engine::Rigidbody2D* endBody = nullptr;
    RopeContainerData data;

private:
    // Declared before the settings because members are built in this order, so the harness is up
    // when the asset is loaded.
    support::HeadlessHarness _harness;
    std::shared_ptr<GameSessionSettingsContainerScriptObj> _settings;
};

}  // namespace

TEST(Rope, AStraightRopeCountsItsSegmentsFromTheLengthAndEndsOnItsEndObject) {
    RopeRig rig;
    rig.Build();
    ASSERT_TRUE(rig.rope->IsCreated());
    // ceil(4.5 / 0.25 * 0.2) = 4 segments, spaced by a quarter of the way, the last moved onto the end.
    const auto positions = rig.SegmentPositions();
    ASSERT_EQ(positions.size(), 4u);
    // The spacing is 4.5 / 4 = 1.125, which would put the last segment at 3.375. It is moved to
    // 4.5, so the last link is 2.25 long, twice the others.
    const float expected[] = {0.0f, 1.125f, 2.25f, 4.5f};
    for (size_t i = 0; i < positions.size(); ++i) EXPECT_NEAR(positions[i].x, expected[i], 1e-4f) << i;
    // The chain is checked link by link: the first joint holds on to the carrier's body, each
    // later one to the segment before it, and the end object to the last segment. One wrong
    // connection would let part of the rope fall.
    const auto joints = rig.rope->RopeHingeJoint();
    EXPECT_EQ(joints.front()->ConnectedBody(), rig.rope->GetGameObject().GetComponent<engine::Rigidbody2D>());
    for (size_t i = 1; i < joints.size(); ++i)
        EXPECT_EQ(joints[i]->ConnectedBody(), joints[i - 1]->AttachedRigidbody());
    EXPECT_EQ(rig.endObject->GetComponent<engine::HingeJoint2D>()->ConnectedBody(),
              joints.back()->AttachedRigidbody());
    EXPECT_FLOAT_EQ(joints.back()->AttachedRigidbody()->Mass(), 1.0f);
    EXPECT_EQ(&joints.front()->GetTransform().Parent()->GetGameObject(), &rig.rope->GetGameObject());
    EXPECT_EQ(rig.rope->LineRenderer()->PositionCount(), 4);
}

TEST(Rope, HoldsTogetherUnderGravityAndKeepsItsLineOnTheSegments) {
    RopeRig rig;
    rig.Build();
    // Taken before the physics has moved the rope, as the measure for the stretch and the fall
    // below.
    const auto built = rig.SegmentPositions();
    rig.Harness().RunSeconds(3.0);
    const auto positions = rig.SegmentPositions();
    ASSERT_EQ(positions.size(), 4u);
    // The chain swings down and stretches a little, but no link comes apart and the end still hangs on the
    // last segment.
    EXPECT_NEAR(positions.front().x, 0.0f, 0.05f);
    EXPECT_NEAR(positions.front().y, 0.0f, 0.05f);
    for (size_t i = 1; i < positions.size(); ++i) {
        // Each link is measured against its own built length, since they differ: 1.125 may grow to
        // about 1.46, and the last, 2.25, to about 2.93.
        const float link = engine::Vector2::Distance(built[i], built[i - 1]);
        EXPECT_LT(engine::Vector2::Distance(positions[i], positions[i - 1]), link * 1.3f) << i;
    }
    const engine::Vector3 end = rig.endObject->GetTransform().Position();
    EXPECT_LT(engine::Vector2::Distance({end.x, end.y}, positions.back()), 0.6f);
    // The end was built at y 0, so this also shows that the rope did move and the checks above
    // were not made on a rope at rest.
    EXPECT_LT(end.y, -0.5f) << "the free end has swung down";
    // The line is redrawn from the segments at 40 a second, so it trails them by at most one redraw.
    const engine::LineRenderer* line = rig.rope->LineRenderer();
    ASSERT_EQ(line->PositionCount(), 4);
    // A line drawn once at the build and never again would still have its last point at y 0.
    EXPECT_LT(line->GetPosition(3).y, built[3].y - 0.5f);
    for (int i = 0; i < line->PositionCount(); ++i) {
        const engine::Vector3 drawn = line->GetPosition(i);
        EXPECT_LT(engine::Vector2::Distance({drawn.x, drawn.y}, positions[static_cast<size_t>(i)]), 0.6f)
            << i;
    }
    ASSERT_NE(rig.rope->EdgeCollider(), nullptr);
    EXPECT_EQ(rig.rope->EdgeCollider()->PointCount(), 4);
}

TEST(Rope, GivenPointsMakeOneSegmentEachWhateverTheSegmentLength) {
    RopeRig rig;
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 12; ++i)
        points.push_back({0.3f * static_cast<float>(i), -0.1f * static_cast<float>(i)});
    rig.data.SetRopePoints(points);
    // By length this would be 4.5 / 5 * 0.2 = 0.18, rounded up to 1 segment, so getting 12 proves
    // that the points decide.
    rig.data.SetSegmentLength(5.0f);
    rig.Build();
    EXPECT_EQ(rig.rope->SegmentAmount(), 12);
    EXPECT_EQ(rig.rope->RopeHingeJoint().size(), 12u);
    // Point 5 lies at 0.3 * 5 = 1.5: the segments stand on the given points and are not spread
    // evenly towards the end.
    EXPECT_NEAR(rig.SegmentPositions()[5].x, 1.5f, 1e-4f);

    // An empty list is no points: a straight rope again.
    rig.data.SetRopePoints(std::vector<engine::Vector2>{});
    rig.data.SetSegmentLength(0.25f);
    rig.Build();
    EXPECT_EQ(rig.rope->SegmentAmount(), 4);
}

TEST(Rope, CutAfterItsDelayPlaysTheSoundLeavesABurstPerSegmentAndLetsTheEndFall) {
    RopeRig rig;
    rig.Build();
    rig.Harness().RunSeconds(1.0);
    int sounds = 0;
    // Captures a local counter, so it must be unsubscribed before the test returns.
    Delegate<void()> onRope([&] { ++sounds; });
    EventsHolderAudio::OnRope.Subscribe(onRope);

    rig.rope->Cut(0.25f);
    // At 0.2 seconds the delay of 0.25 is still running; the next step goes to 0.3.
    rig.Harness().RunSeconds(0.2);
    EXPECT_EQ(sounds, 0);
    EXPECT_FALSE(rig.rope->IsCutted());
    rig.Harness().RunSeconds(0.1);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(rig.rope->IsCutted());
    // One burst for each of the 4 segments.
    EXPECT_EQ(rig.rope->ParticleObjects().size(), 4u);
    // The destroyed objects are gone after a further frame, so the null checks wait for it.
    rig.Harness().RunFrames(1);
    EXPECT_EQ(rig.rope->LineRenderer(), nullptr) << "the line went with the segments";
    EXPECT_EQ(rig.rope->EdgeCollider(), nullptr);
    // Only the first segment, under the rope itself, stays until the next build.
    ASSERT_EQ(rig.rope->RopeHingeJoint().size(), 4u);
    EXPECT_NE(rig.rope->RopeHingeJoint()[0], nullptr);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(rig.rope->RopeHingeJoint()[i], nullptr) << i;

    // The end is held by nothing now: it falls freely.
    const float before = rig.endObject->GetTransform().Position().y;
    rig.Harness().RunSeconds(0.5);
    // Half a second of free fall from rest at 9.81 covers about 1.2 units; the bound of 0.8 leaves
    // room, yet an end still held by the rope would not drop that far.
    EXPECT_LT(rig.endObject->GetTransform().Position().y, before - 0.8f);
    EventsHolderAudio::OnRope.UnsubscribeAll(onRope);

    // The bursts go when the rope is disabled.
    rig.rope->GetGameObject().SetActive(false);
    rig.Harness().RunFrames(1);
    EXPECT_TRUE(rig.rope->ParticleObjects().empty());
}

TEST(Rope, ARebuildLeavesNothingOfTheEarlierBuild) {
    RopeRig rig;
    rig.Build();
    // Refs and not plain pointers: they turn null when a segment is destroyed, where a pointer
    // would dangle.
    std::vector<engine::Ref<engine::HingeJoint2D>> firstJoints;
    for (engine::HingeJoint2D* joint : rig.rope->RopeHingeJoint()) firstJoints.emplace_back(joint);
    // An explicit amount goes before the length, which is unchanged and would give 4 again.
    rig.data.SetSegmentAmount(6);
    rig.Build();
    // One more frame for the destruction of the first build to finish before the scene is
    // searched.
    rig.Harness().RunFrames(1);
    for (const auto& joint : firstJoints) EXPECT_EQ(joint.Get(), nullptr) << "a segment of the first build";
    EXPECT_EQ(rig.rope->RopeHingeJoint().size(), 6u);
    std::vector<std::string> names;
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true))
        names.push_back(object->Name());
    // Counted by name over the loaded scenes, so a holder left over from the first build would
    // give 2.
    EXPECT_EQ(std::count(names.begin(), names.end(), "RopeThingsHolder"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EdgeColliderHolder"), 1);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) { return name.rfind("RopeSegment", 0) == 0; }),
              6);
}

TEST(Rope, ChangingTheSegmentAmountFromOutsideRebuildsWithThatMany) {
    RopeRig rig;
    rig.Build();
    // The amount is set on the rope itself and Construct() is not called again: the rope has to
    // rebuild on its own within the next frames.
    rig.rope->SetSegmentAmount(7);
    rig.Harness().RunFrames(3);
    EXPECT_TRUE(rig.rope->IsCreated());
    EXPECT_EQ(rig.rope->RopeHingeJoint().size(), 7u);
    // The new amount is also kept in the rope's data and not just used for this one build.
    EXPECT_EQ(rig.rope->RopeData().SegmentAmount(), 7);
}

TEST(Rope, WithoutAnEndOrADistanceNothingIsBuiltAndTheReasonIsLogged) {
    struct Case {
        const char* name;
        bool withEnd;
        const char* logged;
    };
    for (const Case& row : {Case{"no end", false, "\t Start or End point are NULL"},
                            Case{"no distance", true, "Distance between start and end points is 0 "}}) {
        // Each case has a single cause. With no distance the end lies on the start at (0, 0); with
        // no end it is first placed at (1, 0), so that the distance cannot be the reason.
        RopeRig rig(row.withEnd ? engine::Vector2{0.0f, 0.0f} : engine::Vector2{1.0f, 0.0f});
        support::LogCapture log;
        // Taken out before the build, since Construct() is given the data as it stands then.
        if (!row.withEnd) rig.data.SetEndPoint(nullptr);
        rig.Build();
        EXPECT_FALSE(rig.rope->IsCreated()) << row.name;
        EXPECT_TRUE(rig.rope->RopeHingeJoint().empty()) << row.name;
        EXPECT_TRUE(log.Contains(row.logged)) << row.name;
        // A missing end is reported by two messages, the general one in the table and this more
        // exact one.
        if (!row.withEnd) {
            EXPECT_TRUE(log.Contains("\t Rope end point is missing")) << row.name;
        }
    }
}
