/*
 * Turns the body of three boosters by a quarter and reads the world angle of their sprites, which
 * must be upright for the row and cross kinds and follow the body for the mine.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/PlacedField.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"

using field_test::PlacedField;
using P = PrefabName;

// A rolled booster: row and cross arrows stay on the world's axes, as their rays do; a mine may roll.
TEST(BoosterArt, RowAndCrossArrowsStayUprightWhileTheBodyRolls) {
    const struct {
        PrefabName kind;
        float x;
        bool upright;
    } cases[] = {{P::BoosterRow, -4.0f, true}, {P::BoosterCross3, 0.0f, true}, {P::BoosterMine, 4.0f, false}};
    PlacedField field;
    for (const auto& c : cases) {
        auto& booster = field.PlaceAs<FieldObjectBoosterAbstract>(c.kind, c.x, 2.0f);
        booster.GetTransform().SetRotation(engine::Quaternion::AngleZ(90.0f));
        // The sprites are read only after two frames, which gives the boosters time to set them
        // upright again.
        field.Run().Harness().RunFrames(2);
        const engine::Transform* sprites = booster.GetTransform().Find("Sprites");
        ASSERT_NE(sprites, nullptr);
        const float angle = sprites->Rotation().AngleAroundZ();
        if (c.upright) {
            EXPECT_NEAR(angle, 0.0f, 0.01f) << PrefabNameToString(c.kind);
        } else {
            // Compared with the body's present angle, not with 90, so a body that turned further
            // would not fail the check.
            EXPECT_NEAR(angle, booster.GetTransform().Rotation().AngleAroundZ(), 0.01f)
                << PrefabNameToString(c.kind);
        }
    }
}
