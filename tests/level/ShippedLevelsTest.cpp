#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/banks/JSONBank.h"
#include "engine/io/ResourceFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/flower/Flower.h"
#include "level/LevelBankResources.h"
#include "level/LevelFixture.h"
#include "level/LevelJsonFile.h"
#include "level/LevelValidator.h"

// The shipped levels: every one passes the validator against the shipped catalogue, and is laid out to be
// played: a way down from the start stage to stage 0, a camera route, spawn rectangles where play goes,
// colour goals of colours that fall, preset balls clear of each other and of the ground, and on levels 1-3
// the preset balls where the tutorial steps look for them. Layouts assume balls of radius 0.5.
namespace {

using engine::Vector2;

constexpr float kBallRadius = 0.5f;
constexpr float kInteractionDistance = 2.0f * kBallRadius + 0.35f;

struct Shipped {
    level_test::LevelFixture fixture;
    JSONBank* bank = nullptr;
    int count = 0;

    Shipped() {
        bank = &engine::CreateGameObject("LevelBank").AddComponent<JSONBank>();
        count = LevelBankResources::Fill(*bank,
                                         engine::ResourceFolder(support::HeadlessHarness::SourceDataDir()));
    }
    LevelDataScripObj Load(int levelNum) const { return fixture.Load(*bank->LevelText(levelNum), levelNum); }
};

bool IsPlainBall(PrefabName kind) {
    return kind >= PrefabName::BallBlue && kind <= PrefabName::BallRed;
}

bool Inside(Vector2 p, const LevelDataScripObj::PointPair& rect, float margin = 0.0f) {
    return p.x >= rect[0].x - margin && p.x <= rect[1].x + margin && p.y >= rect[0].y - margin &&
           p.y <= rect[1].y + margin;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

bool InsidePolygon(Vector2 p, const std::vector<Vector2>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The preset balls connected to ball `index` through static balls of its kind (the group its tap pops before
// any other ball has arrived).
std::set<int> StaticGroup(const LevelDataScripObj& level, int index) {
    const auto positions = level.GetBallOnScenePosition();
    const auto kinds = level.GetBallOnSceneId();
    const auto bodies = level.GetBallOnSceneRigidBodyTypes();
    std::set<int> group{index};
    std::vector<int> open{index};
    while (!open.empty()) {
        const int from = open.back();
        open.pop_back();
        for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
            if (group.contains(i) || kinds[i] != kinds[index] || bodies[i] != RigidbodyType2D::Static)
                continue;
            if (Vector2::Distance(positions[from], positions[i]) > kInteractionDistance + 1e-4f) continue;
            group.insert(i);
            open.push_back(i);
        }
    }
    return group;
}

}  // namespace

TEST(ShippedLevels, TheBankReadsTenOrMoreLevelsWithoutAGap) {
    const Shipped shipped;
    EXPECT_GE(shipped.count, 10);
    EXPECT_EQ(*shipped.bank->LevelPath(1), "Levels Json/Level 1");
    EXPECT_FALSE(engine::ResourceFolder(support::HeadlessHarness::SourceDataDir())
                     .Exists(LevelBankResources::ResourcePath(shipped.count + 2)));
}

TEST(ShippedLevels, EveryLevelPassesTheValidatorAndIsLaidOutToBePlayed) {
    const Shipped shipped;
    int legacyLevels = 0;
    for (int n = 1; n <= shipped.count; ++n) {
        SCOPED_TRACE("Level " + std::to_string(n));
        const LevelJsonData tree = LevelJsonFile::Parse(*shipped.bank->LevelText(n));
        ASSERT_NO_THROW(LevelValidator::Validate(tree, shipped.fixture.Catalogue()));
        const LevelDataScripObj level = shipped.Load(n);
        const auto& catalogue = *shipped.fixture.Catalogue();
        legacyLevels += tree.gameLevel.stageData.empty() && tree.gameLevel.levelMeshes.empty() ? 1 : 0;

        // A way down: from the start stage, triggers lead stage by stage to stage 0, each with room to spawn.
        const int stages = level.GetStageAmount();
        ASSERT_GE(stages, 1);
        EXPECT_TRUE(level.GetCameraStartRout().has_value());
        for (int s = stages - 1; s >= 0; --s) {
            SCOPED_TRACE("stage " + std::to_string(s));
            const auto spawn = level.GetStageSpawnRectPoints(s);
            ASSERT_FALSE(spawn.empty());
            for (const auto& rect : spawn) {
                EXPECT_TRUE(Inside(rect[0], level.GetStageSizePoints(s)) &&
                            Inside(rect[1], level.GetStageSizePoints(s)));
            }
            if (s == 0) continue;
            const auto triggers = level.GetStageTriggerPoints(s);
            ASSERT_TRUE(triggers.has_value() && !triggers->empty());
            EXPECT_EQ(level.GetNextStageFromTrigger(s, 0), s - 1);
            // The zone lies below the stage it leaves, above the stage it leads to.
            EXPECT_LT((*triggers)[0][1].y, level.GetStageSizePoints(s)[0].y);
            EXPECT_GT((*triggers)[0][0].y, level.GetStageSizePoints(s - 1)[1].y);
        }

        // Goals of ball colours that the level draws, with moves and stars to earn.
        EXPECT_GT(level.MovesToComplete(), 0);
        EXPECT_EQ(level.GetStarScore().size(), 3u);
        std::set<PrefabName> drawn;
        const auto kinds = level.GetBallKindsUsedInLevel();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_TRUE(IsPlainBall(kinds[i]));
            if (level.BallSpawnChanceRelative()[i] > 0) drawn.insert(kinds[i]);
        }
        EXPECT_GE(drawn.size(), 2u);
        ASSERT_FALSE(level.GoalObjectId().empty());
        int toCollect = 0;
        for (std::size_t g = 0; g < level.GoalObjectId().size(); ++g) {
            const std::string& goal = level.GoalObjectId()[g];
            // Colour goals are of colours that fall; object goals are checked against the built level.
            const PrefabName goalKind = catalogue.GetPrefabEnumIdByGoalStringId(goal);
            if (IsPlainBall(goalKind)) {
                EXPECT_TRUE(drawn.contains(goalKind)) << goal;
            }
            EXPECT_NE(catalogue.GetGoalUiPrefab(goal), nullptr) << goal;
            EXPECT_GT(level.GoalObjectAmount()[g], 0);
            toCollect += level.GoalObjectAmount()[g];
        }
        // A move pops two balls at least; leave room for the taps that open the way.
        EXPECT_LE(toCollect, 3 * level.MovesToComplete());

        // The flower pairs the level's weights with its own ball kinds by position: its likeliest ball is
        // one the level asks for.
        const std::vector<int>& flowerWeights = level.BallUsedByFlowerSpawnChenceRelative();
        if (!flowerWeights.empty()) {
            const std::vector<PrefabName> candidates = Flower()._ballsIdEnum;
            ASSERT_LE(flowerWeights.size(), candidates.size());
            const auto likeliest = std::max_element(flowerWeights.begin(), flowerWeights.end());
            const PrefabName given = candidates[static_cast<std::size_t>(likeliest - flowerWeights.begin())];
            bool asked = false;
            for (const std::string& goal : level.GoalObjectId())
                asked = asked || catalogue.GetPrefabEnumIdByGoalStringId(goal) == given;
            EXPECT_TRUE(asked) << "the flower gives mostly " << PrefabNameToString(given);
        }

        // Preset balls: within the limit, inside a stage, clear of each other and of the ground.
        const auto positions = level.GetBallOnScenePosition();
        EXPECT_LE(static_cast<int>(positions.size()), level.BallMaxAmount());
        std::vector<std::vector<Vector2>> ground;
        std::vector<bool> closed;
        for (int m = 0; m < level.GetMeshesAmount(); ++m) {
            ground.push_back(level.GetLevelMeshVertexPosition(m));
            closed.push_back(!level.GetLevelMeshIsEnded(m));
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE("preset ball " + std::to_string(i));
            const Vector2 p = positions[i];
            const auto stageRect = level.GetStageSizePoints(level.NearestStage(p));
            EXPECT_TRUE(Inside(p, stageRect));
            // Above the floor band at the bottom of its stage, not in the gap below it.
            EXPECT_GE(p.y, stageRect[0].y + 2.5f - 1e-3f);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(Vector2::Distance(p, positions[j]), 2 * kBallRadius - 1e-3f);
            for (std::size_t m = 0; m < ground.size(); ++m) {
                const auto& outline = ground[m];
                if (closed[m]) {
                    EXPECT_FALSE(InsidePolygon(p, outline)) << "in mesh " << m;
                }
                float nearest = 1e9f;
                const std::size_t edges = closed[m] ? outline.size() : outline.size() - 1;
                for (std::size_t e = 0; e < edges; ++e) {
                    nearest = std::min(nearest,
                                       DistanceToSegment(p, outline[e], outline[(e + 1) % outline.size()]));
                }
                EXPECT_GE(nearest, kBallRadius - 1e-3f) << "touching mesh " << m;
            }
        }
    }
    EXPECT_GE(legacyLevels, 1);
}

// Levels 1-3 teach with preset balls: the tutorial finds them by their index among the active plain balls
// (the preset balls in file order, while nothing has been popped), highlights the static balls of one colour
// around its text ball and points the hand at another; that group must pop (and on levels 2 and 3 leave a row
// and a cross booster). Every ball on the field at that moment is a preset ball.
TEST(ShippedLevels, TutorialLevelsPutTheBallsTheStepsLookForWhereTheyLook) {
    const Shipped shipped;
    const struct {
        int level;
        int textBall;
        int handBall;
        PrefabName kind;
        std::size_t groupMin, groupMax;
        int removedBefore;  // balls below the text ball popped by the earlier step of the same level
    } table[] = {
        {1, 18, 17, PrefabName::BallRed, 2, 3, 0},
        {1, 27, 26, PrefabName::BallOrange, 4, 6, 3},  // its page promises a booster for four or more
        {2, 0, 1, PrefabName::BallBlue, 4, 6, 0},
        {3, 46, 37, PrefabName::BallBlue, 7, 11, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE("Level " + std::to_string(row.level) + " ball " + std::to_string(row.textBall));
        const LevelDataScripObj level = shipped.Load(row.level);
        const int text = row.textBall + row.removedBefore;
        const int hand = row.handBall + row.removedBefore;
        const auto kinds = level.GetBallOnSceneId();
        const auto positions = level.GetBallOnScenePosition();
        ASSERT_LT(text, static_cast<int>(kinds.size()));
        EXPECT_EQ(level.BallMaxAmount(), static_cast<int>(kinds.size()));
        EXPECT_EQ(kinds[text], row.kind);
        EXPECT_EQ(kinds[hand], row.kind);
        // Highlighted: the hand ball lies within the tutorial's 2-unit reach of the text ball.
        EXPECT_LE(Vector2::Distance(positions[text], positions[hand]), 2.0f);
        const std::set<int> group = StaticGroup(level, text);
        EXPECT_TRUE(group.contains(hand));
        EXPECT_GE(group.size(), row.groupMin);
        EXPECT_LE(group.size(), row.groupMax);
        // The group is the plug of the start stage's hole (or of the stage the first pop leads to).
        const int stage = level.GetFirstStage() - 1 - (row.removedBefore > 0 ? 1 : 0);
        EXPECT_EQ(level.NearestStage(positions[text]), stage);
        // The indices count the earlier group as gone: it lies wholly below this step's balls.
        if (row.removedBefore > 0) {
            const std::set<int> earlier = StaticGroup(level, table[0].textBall);
            EXPECT_EQ(static_cast<int>(earlier.size()), row.removedBefore);
            EXPECT_LT(*earlier.rbegin(), hand);
        }
        // No dynamic preset ball of the colour starts next to the group and changes its size.
        const auto bodies = level.GetBallOnSceneRigidBodyTypes();
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
            if (bodies[i] != RigidbodyType2D::Dynamic || kinds[i] != row.kind) continue;
            EXPECT_NE(level.NearestStage(positions[i]), stage) << "ball " << i;
        }
    }
    // The last page of level 1 shows the chest, the run's first preset object, on the way to the third stage.
    const LevelDataScripObj first = shipped.Load(1);
    EXPECT_EQ(first.GetStageAmount(), 3);
    ASSERT_FALSE(first.GetObjectsOnSceneId().empty());
    EXPECT_EQ(first.GetObjectsOnSceneId()[0], PrefabName::Chest);
}
