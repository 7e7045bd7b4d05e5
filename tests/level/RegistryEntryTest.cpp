/*
 * Checks the registry's entry for a single object: which capabilities it reports, what switching
 * it on and off changes, and how its defaults are restored. Constructing an entry already records
 * sprites, body and lines; PrepareAndSetUp records them again and leaves the entry ready to use.
 * Resets write the latest record back, so a component that was absent when the record was taken is
 * not covered by it.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/singleton/IReadyToUseExtention.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/anchors/Anchor.h"
#include "field/FieldObjectAbstract.h"
#include "level/FieldRun.h"
#include "level/GroundObject.h"
#include "level/ObjectsStorage.h"
#include "level/PoolManagerDataContainer.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// A fresh copy of a kind's field template.
engine::GameObject& Copy(PrefabName kind) {
    return engine::Instantiate(*ObjectsStorage::RequireCatalogue()->GetPrefab(kind));
}

engine::SpriteRenderer& FirstSprite(const PoolManagerDataContainer& entry) {
    // For entries with at least one sprite renderer only: neither the capability pointer nor the
    // list is checked before use.
    return *entry.ISpriteRenderUtility()->GetAllSpriteRenderers()->front();
}

}  // namespace

TEST(RegistryEntry, AGroundPieceOffersOnlyTheSceneObjectDecorationAndColliders) {
    FieldRun run;
    engine::GameObject& piece = engine::CreateGameObject("Piece");
    piece.AddComponent<engine::BoxCollider2D>();
    piece.AddComponent<GroundObject>();
    const PoolManagerDataContainer entry(piece, P::DecorativeStone1);
    // Runs through all supported types, so a capability that the piece offers by mistake fails as
    // surely as one it lacks.
    for (const std::type_index& type : PoolManagerDataContainer::AllSupportedTypeArray()) {
        const bool expected = type == typeid(engine::GameObject) ||
                              type == typeid(IDecorationObjectUtility) || type == typeid(IColliderUtility);
        EXPECT_EQ(entry.CheckIfContains(type), expected) << type.name();
    }
    // A type outside the supported list throws, which keeps it apart from a supported one that is
    // merely absent.
    EXPECT_THROW((void)entry.CheckIfContains(typeid(int)), std::out_of_range);
    ASSERT_TRUE(entry.Colliders().has_value());
    EXPECT_EQ(entry.Colliders()->size(), 1u);
    // Construction alone does not make the entry ready; that takes PrepareAndSetUp.
    EXPECT_FALSE(IReadyToUseExtention::IsReadyToUse(entry));
    EXPECT_FALSE(entry.IsActiveOnScene());
}

TEST(RegistryEntry, SwitchingOffKeepsBodyAndCollidersAndSwitchingOnAFieldObjectMakesItPlayable) {
    FieldRun run;
    engine::GameObject& ball = Copy(P::BallRed);
    PoolManagerDataContainer entry(ball, P::BallRed);
    auto& body = *ball.GetComponent<engine::Rigidbody2D>();
    auto& collider = *ball.GetComponent<engine::Collider2D>();
    // Body and collider are moved away from their playable state first, so that it shows whether a
    // switch touches them.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    collider.SetEnabled(false);

    entry.ChangeActiveStatus(false);
    EXPECT_FALSE(ball.ActiveSelf());
    EXPECT_FALSE(FirstSprite(entry).Enabled());
    EXPECT_FALSE(collider.Enabled());
    EXPECT_EQ(body.BodyType(), engine::RigidbodyType2D::Kinematic);

    // Switching on doesn't return to the state before switching off: the collider was disabled and
    // the body kinematic, and now they are enabled and dynamic.
    entry.ChangeActiveStatus(true);
    EXPECT_TRUE(ball.ActiveSelf());
    EXPECT_TRUE(entry.IsActiveOnScene());
    EXPECT_TRUE(FirstSprite(entry).Enabled());
    EXPECT_TRUE(collider.Enabled());
    EXPECT_EQ(body.BodyType(), engine::RigidbodyType2D::Dynamic);

    // Without the field-object capability neither body nor colliders are touched.
    engine::GameObject& piece = engine::CreateGameObject("Piece");
    auto& pieceCollider = piece.AddComponent<engine::CircleCollider2D>();
    piece.AddComponent<GroundObject>();
    PoolManagerDataContainer pieceEntry(piece, P::DecorativeCoin);
    pieceCollider.SetEnabled(false);
    pieceEntry.ChangeActiveStatus(true);
    EXPECT_FALSE(pieceCollider.Enabled());
}

TEST(RegistryEntry, RestoresTheRecordedSpritesAndBodyOnRequestOnly) {
    FieldRun run;
    engine::GameObject& ball = Copy(P::BallBlue);
    PoolManagerDataContainer entry(ball, P::BallBlue);
    // The entry has taken its record by now, so the changes below are not part of it.
    engine::SpriteRenderer& sprite = FirstSprite(entry);
    const std::string layer = sprite.SortingLayerName();
    sprite.SetSortingLayerName("UI");
    sprite.SetSortingOrder(40);
    sprite.SetColor(engine::Color::Black());
    auto& body = *ball.GetComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetMass(3.0f);
    body.SetGravityScale(0.0f);

    // Must come before the reset, which overwrites the body. The buffer holds mass 3 and gravity
    // 0, the record mass 1 and gravity 1; applying the buffer afterwards brings back the first
    // pair.
    entry.SaveToBufferCurrentRigidBodyData();
    entry.ResetToDefaultAll();
    EXPECT_EQ(sprite.SortingLayerName(), layer);
    EXPECT_EQ(sprite.SortingOrder(), 0);
    EXPECT_EQ(sprite.GetColor(), engine::Color::White());
    EXPECT_EQ(body.BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    EXPECT_FLOAT_EQ(body.GravityScale(), 1.0f);
    entry.ApplyBufferDataToRigidBody();
    EXPECT_EQ(body.BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body.Mass(), 3.0f);
    EXPECT_FLOAT_EQ(body.GravityScale(), 0.0f);

    // A body capability without a body of the object's own takes no snapshot.
    engine::GameObject& stone = engine::CreateGameObject("Stone");
    engine::GameObject& part = engine::CreateGameObject("Part", &stone.GetTransform());
    auto& partBody = part.AddComponent<engine::Rigidbody2D>();
    // The field object points to a body on its child. That is enough for the capability, but the
    // record is only taken from a body on the object itself.
    stone.AddComponent<FieldObjectAbstract>()._rigidBody = &partBody;
    PoolManagerDataContainer stoneEntry(stone, P::Stone);
    EXPECT_TRUE(stoneEntry.CheckIfContains(typeid(IRigidbodyUtility)));
    EXPECT_FALSE(stoneEntry.RigidBodyInitData().has_value());
    partBody.SetMass(5.0f);
    // With no record there is nothing to write back, so the mass stays at 5.
    stoneEntry.ResetRigidBodyToDefault();
    EXPECT_FLOAT_EQ(partBody.Mass(), 5.0f);
}

TEST(RegistryEntry, ALineMadeAfterSetUpIsNotInTheSnapshotUntilTheNextSetUp) {
    FieldRun run;
    engine::GameObject& anchorObject = Copy(P::AnchorHawser);
    PoolManagerDataContainer entry(anchorObject, P::AnchorHawser);
    // The anchor's rope draws its line only once it is built.
    ASSERT_TRUE(entry.LineRenderInitData().has_value());
    // An empty list and not a missing one: the anchor has the line capability but no lines yet.
    EXPECT_EQ(entry.LineRenderInitData()->size(), 0u);
    EXPECT_TRUE(entry.CheckIfContains(typeid(IAnchor)));
    EXPECT_FALSE(entry.CheckIfContains(typeid(IFieldObject)));

    auto& anchor = *anchorObject.GetComponent<Anchor>();
    auto& extra = engine::CreateGameObject("Segment", &anchorObject.GetTransform())
                      .AddComponent<engine::LineRenderer>();
    extra.SetSortingOrder(7);
    // The line joins the anchor's own list, which the entry doesn't read again until it is set up.
    anchor._lineRenderers.emplace_back(&extra);
    EXPECT_EQ(entry.LineRenderInitData()->size(), 0u);
    entry.PrepareAndSetUp();
    EXPECT_EQ(entry.LineRenderInitData()->size(), 1u);
    EXPECT_TRUE(IReadyToUseExtention::IsReadyToUse(entry));
    // Order 7 was in place at the second set-up, so the reset has to bring it back from 1.
    extra.SetSortingOrder(1);
    entry.ResetLineRenderToDefault();
    EXPECT_EQ(extra.SortingOrder(), 7);
}
