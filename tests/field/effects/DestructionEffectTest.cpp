/*
 * Checks the particle burst that field objects show when they are destroyed. One test walks
 * through the content templates and inspects the effect each field object carries; the other
 * spawns a stone, ends it, and follows the burst until the stone has left the field. The second
 * depends on timing: the stone must outlast the start of its burst and be gone a second later.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/templates/ContentTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/FieldObjectAbstract.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"

using P = PrefabName;

TEST(DestructionEffect, EveryFieldObjectTemplateCarriesAnInactiveEffectOfItsOwn) {
    level_test::FieldRun run;
    int withEffect = 0;
    for (const auto& [name, ref] : content::ContentTemplates::Of(run.Harness().Runtime()).Templates().All()) {
        const engine::GameObject* object = ref.Get();
        ASSERT_NE(object, nullptr);
        const auto* fieldObject = object->GetComponent<FieldObjectAbstract>();
        // Templates without a field object component need no effect and are passed over.
        if (fieldObject == nullptr) continue;
        SCOPED_TRACE(name);
        const engine::ParticleSystem* efx = fieldObject->_efxPrefab.Get();
        ASSERT_NE(efx, nullptr);
        // As a child of the template's own transform, the effect belongs to that object and is not
        // shared with others.
        EXPECT_EQ(efx->GetTransform().Parent(), &object->GetTransform());
        EXPECT_FALSE(efx->GetGameObject().ActiveSelf());
        // A looping effect would not end by itself, and a lifetime of zero would show nothing.
        EXPECT_FALSE(efx->Settings().looping);
        EXPECT_GT(efx->Settings().startLifetime.min, 0.0f);
        ++withEffect;
    }
    // Guards against a loop that passes because it found hardly anything to check.
    EXPECT_GT(withEffect, 20);
}

TEST(DestructionEffect, AnObjectThatEndsItselfBurstsAndThenLeavesTheField) {
    level_test::FieldRun run;
    run.Launch(level_test::LevelText(level_test::TwoStages(R"("ballsAmount": 0, "ballsInGame": [])")), 5);
    run.Harness().RunFrames(1);
    engine::GameObject& stone = PlayableObjectSpawner::Require().SpawnOnScene(P::Stone);
    run.Harness().RunFrames(1);
    auto& fieldObject = *stone.GetComponent<FieldObjectAbstract>();
    engine::ParticleSystem& efx = *fieldObject._efxPrefab.Get();
    ASSERT_NE(&efx.GetGameObject(), nullptr);
    EXPECT_FALSE(efx.GetGameObject().ActiveSelf()) << "kept inactive on the field";
    EXPECT_TRUE(fieldObject._spritesParent.Get()->ActiveSelf());

    fieldObject.DestroyThisObject();
    EXPECT_TRUE(efx.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(efx.IsPlaying());
    // The sprites vanish at once while the object stays active, since the burst is its child and
    // would go dark with it.
    EXPECT_FALSE(fieldObject._spritesParent.Get()->ActiveSelf());
    // 0.75 × 0.35 is about 0.26 seconds, so at 0.2 the stone is still there.
    run.Harness().RunSeconds(0.2);  // the removal waits 0.75 of a lifetime of 0.35 s at least
    EXPECT_TRUE(stone.ActiveSelf());
    EXPECT_GT(efx.ParticleCount(), 0);
    run.Harness().RunSeconds(1.0);
    // Leaving the registry and being switched off are checked apart, as either could happen
    // without the other.
    EXPECT_FALSE(run.Registry().CheckIfActiveOnScene(stone));
    EXPECT_FALSE(stone.ActiveSelf()) << "parked once the burst has had its time";
}
