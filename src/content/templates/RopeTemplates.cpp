/*
 * Builds two composed templates in which a rope runs between jointed bodies, and points the main
 * component's fields at the children as they are made. In both, AddRope puts the rope's start on a
 * kinematic body with a hinge, and RopeEnd makes the body and hinge at the far end. The anchor's
 * rope ends on a dynamic body held by springs, the checker's on a kinematic one. Both ropes refer
 * to one burst template, which the set creates for the first rope and hands out again by name.
 */
#include "content/templates/RopeTemplates.h"

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/KindArtTable.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "field/anchors/Anchor.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/rope/Rope.h"
#include "level/InterfaceRef.h"
#include "ui/widgets/TextCtrl.h"

namespace content {

namespace {

using Parts = TemplateParts;

constexpr engine::Color RopeColor{0.85f, 0.75f, 0.55f, 1.0f};
constexpr float AnchorDrop = 3.0f;  // the anchor hangs this far below its wheel on the template
constexpr float AnchorMass = 100.0f;

// The few sparks a cut rope leaves at each of its segments.
engine::GameObject& RopeBurst(TemplateSet& set) {
    constexpr const char* Name = "RopeBurst";
    // The lookup must come first: Create throws on a name that is taken, so a second rope built
    // from the same set would fail without it.
    if (engine::GameObject* existing = set.Find(Name)) return *existing;
    engine::GameObject& burst = set.Create(Name, ProjectLayers::Rope);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& settings = particles.Settings();
    settings.duration = 0.5f;
    settings.startLifetime = {0.3f, 0.6f};
    settings.startSpeed = {0.5f, 1.5f};
    settings.startSize = {0.08f, 0.16f};
    settings.startColor = RopeColor;
    // The same colour at zero alpha, so the sparks fade without changing hue.
    settings.endColor = RopeColor.WithAlpha(0.0f);
    settings.gravity = 2.0f;
    settings.bursts = {{0.0f, 4}};
    particles.SetSortingLayerName(std::string(ProjectLayers::Effects));
    return burst;
}

// A rope on `object`: its start joint on a kinematic body, its line's colour and the cut burst.
Rope& AddRope(TemplateSet& set, engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& start = object.AddComponent<engine::HingeJoint2D>();
    auto& rope = object.AddComponent<Rope>();
    rope._mainHingeJoint = &start;
    rope._ropeColor = RopeColor;
    rope._ropeParticles = &RopeBurst(set);
    return rope;
}

// The object at the rope's end: a body and the hinge the rope's last segment hangs on.
engine::GameObject& RopeEnd(engine::GameObject& parent, engine::RigidbodyType2D type, int layer,
                            engine::Vector2 at) {
    // The hinge is left without a connected body here. The caller picks the body type: Dynamic
    // lets springs move the end, Kinematic keeps forces from moving it.
    engine::GameObject& end = Parts::Child(parent, "RopeEnd", layer, at);
    end.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
    end.AddComponent<engine::HingeJoint2D>();
    return end;
}

// Adds the art and returns the renderer found first under it. The result is dereferenced at once,
// so `art` must hold at least one part.
engine::SpriteRenderer& Picture(engine::GameObject& object, const KindArt& art, std::string_view layer,
                                int order = 0) {
    engine::GameObject& sprites = TemplateSet::AddArt(object, art, layer, order);
    return *sprites.GetComponentInChildren<engine::SpriteRenderer>(true);
}

}  // namespace

// The wheel carries the counter and the rope's start, while the rotation driver carries the base,
// the anchor's body and the rope's end. The load passes from the rope's end through the tie to the
// anchor's body, and from there through the hinge and the spring to the kinematic base.
engine::GameObject& RopeTemplates::Anchor(TemplateSet& set, const std::string& name) {
    using L = ProjectLayers;
    engine::GameObject& object = set.Create(name, L::Rope);
    auto& anchor = object.AddComponent<::Anchor>();

    engine::GameObject& wheel = Parts::Child(object, "Wheel", L::Rope);
    anchor._wheelBase = &wheel;
    anchor._wheelColorSprite =
        &Picture(wheel, {{ArtPieces::Ring(RopeColor, 0.2f), {}, 0.9f}}, L::GameObjects, 4);
    engine::GameObject& counter = Parts::Child(wheel, "Counter", L::Rope);
    auto& label = counter.AddComponent<engine::Label>();
    label.SetFontSize(0.4f);
    label.SetBold(true);
    label.SetOutlineWidth(0.06f);
    label.SetSortingLayerName(std::string(L::GameObjects));
    // Above the wheel's ring, which sorts at 4, so the number stays readable.
    label.SetSortingOrder(6);
    counter.AddComponent<TextCtrl>().SetWorldLabels({&label});
    anchor._textCounter = &label;
    anchor._counterTextObject = {&counter};

    engine::GameObject& ropeObject = Parts::Child(wheel, "Rope", L::Rope);
    Rope& rope = AddRope(set, ropeObject);
    anchor._ropeGameObject = &rope;
    anchor._rope = &ropeObject;

    // Turning the driver carries base, anchor and rope end together, since all three are its
    // children.
    engine::GameObject& driver = Parts::Child(object, "AnchorRotationDriver", L::Rope, {0.0f, -AnchorDrop});
    anchor._anchorRotationDriver = &driver;
    engine::GameObject& base = Parts::Child(driver, "AnchorBase", L::Rope);
    auto& baseBody = base.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so the pull of the rope and the anchor's weight can't shift the point that the
    // two joints below hold on to.
    baseBody.SetBodyType(engine::RigidbodyType2D::Kinematic);
    anchor._anchorBasePhysics = &base;
    anchor._anchorBaseKinematic = &baseBody;

    engine::GameObject& body = Parts::Child(driver, "Anchor", L::Rope);
    // Heavy, like the end below, so the spring between them holds the rope's heavy segments.
    auto& dynamic = body.AddComponent<engine::Rigidbody2D>();
    dynamic.SetMass(AnchorMass);
    anchor._anchorRigidBodyDynamic = &dynamic;
    anchor._anchorColorSprite =
        &Picture(body, KindArtTable::ArtOf(PrefabName::AnchorHawser), L::GameObjects, 4);
    auto& hinge = body.AddComponent<engine::HingeJoint2D>();
    hinge.SetConnectedBody(&baseBody);
    anchor._anchorHingeJoint = &hinge;
    auto& hold = body.AddComponent<engine::SpringJoint2D>();
    hold.SetConnectedBody(&baseBody);
    hold.SetDampingRatio(0.5f);
    anchor._anchorSpringJoint = &hold;

    // The end starts 0.45 above the anchor's centre, at y = -3.0 + 0.45 = -2.55 as seen from the
    // template's root.
    engine::GameObject& end = RopeEnd(driver, engine::RigidbodyType2D::Dynamic, L::Rope, {0.0f, 0.45f});
    end.GetComponent<engine::Rigidbody2D>()->SetMass(AnchorMass);
    // Pulls the rope's end onto the anchor's ring.
    auto& tie = end.AddComponent<engine::SpringJoint2D>();
    // The length is given rather than worked out from where the bodies start, 0.45 apart; a rest
    // length of 0.005 draws them together.
    tie.SetAutoConfigureDistance(false);
    tie.SetDistance(0.005f);
    tie.SetConnectedBody(&dynamic);
    tie.SetDampingRatio(0.7f);
    anchor._anchorSpring = &tie;
    anchor._endPoint = &end;
    anchor._ropeEndGameObject = &end;

    // Both lists are gathered after the pictures are in place, as a picture added later would be
    // missing from them. The first holds the anchor's own renderers, the second those of the wheel
    // as well.
    anchor._anchorSpritesRenderers = MakeRefs(body.GetComponentsInChildren<engine::SpriteRenderer>(true));
    anchor._spriteRenderers = MakeRefs(object.GetComponentsInChildren<engine::SpriteRenderer>(true));
    for (PrefabName ball : {PrefabName::BallBlue, PrefabName::BallGreen, PrefabName::BallOrange,
                            PrefabName::BallPurple, PrefabName::BallRed}) {
        // Cutting four characters drops "Ball" and leaves the colour's name: "BallBlue" gives
        // "Blue". A kind added to this list needs the same prefix.
        const engine::Color color = ArtPieces::ColorNamed(PrefabNameToString(ball).substr(4));
        anchor._anchorData.push_back({ball, ArtPieces::Glyph("\u2693", color), ArtPieces::Ring(color, 0.2f),
                                      ArtPieces::Shade(color, -0.5f)});
    }
    return object;
}

// Builds a left and a right buoy as mirror images, each with a back, a sprung front and a static
// body, then stretches the rope between them.
engine::GameObject& RopeTemplates::DropDownChecker(TemplateSet& set, const std::string& name) {
    using L = ProjectLayers;
    engine::GameObject& object = set.Create(name, L::DropDownChecker);
    auto& checker = object.AddComponent<::DropDownChecker>();
    const KindArt buoyArt = KindArtTable::ArtOf(PrefabName::DropDownChecker);
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        // The sign mirrors the offsets. The left buoy stands at x = -2 with its rope point at -2 +
        // 0.35 = -1.65, the right one at 2 with its point at 2 - 0.35 = 1.65.
        const float inward = left ? 1.0f : -1.0f;
        ::DropDownChecker::BuoyData& buoy = left ? checker._leftBuoyData : checker._rightBuoyData;
        const engine::Vector2 at{-2.0f * inward, 0.0f};

        engine::GameObject& back = Parts::Child(object, side + "BuoyBackside", L::DropDownChecker, at);
        Picture(back, {{ArtPieces::Ring(ArtPieces::Shade(buoyArt.front().color, -0.3f), 0.15f), {}, 0.9f}},
                L::GameObjects, 0);
        buoy._buoyBacksideObject = &back;
        buoy._alignPointForFrontside =
            &Parts::Child(back, "AlignFrontside", L::DropDownChecker, {0.0f, 0.1f});
        buoy._alignPointRope = &Parts::Child(back, "AlignRope", L::DropDownChecker, {0.35f * inward, 0.15f});

        engine::GameObject& front = Parts::Child(object, side + "BuoyFrontside", L::DropDownChecker, at);
        engine::SpriteRenderer& frontSprite = Picture(front, buoyArt, L::GameObjects, 3);
        // One renderer is kept for the pair, the left buoy's.
        if (left) checker._buoySpriteRenderer = &frontSprite;
        front.AddComponent<engine::Rigidbody2D>().SetMass(5.0f);
        front.AddComponent<engine::CircleCollider2D>(0.4f);
        auto& spring = front.AddComponent<engine::SpringJoint2D>();
        // Front and static body start at the same spot, so the tiny rest length makes the spring
        // pull the front back to its place whenever it is pushed away.
        spring.SetAutoConfigureDistance(false);
        spring.SetDistance(0.005f);
        spring.SetDampingRatio(0.3f);
        buoy._buoyFrontsideObject = &front;
        buoy._springJoint = &spring;
        buoy._copyDirectionFrom = &front;

        engine::GameObject& anchorage = Parts::Child(object, side + "BuoyStatic", L::DropDownChecker, at);
        auto& fixed = anchorage.AddComponent<engine::Rigidbody2D>();
        fixed.SetBodyType(engine::RigidbodyType2D::Static);
        // Connected only now because the static body is made after the spring.
        spring.SetConnectedBody(&fixed);
        buoy._staticRigidBody = &anchorage;
    }
    // The rope's start and end repeat the two AlignRope points worked out above, x = -1.65 and
    // 1.65 at y = 0.15; moving a buoy or its rope point means changing these too.
    engine::GameObject& ropeObject = Parts::Child(object, "Rope", L::DropDownChecker, {-1.65f, 0.15f});
    checker._ropeGameObject = &AddRope(set, ropeObject);
    checker._endPoint =
        &RopeEnd(object, engine::RigidbodyType2D::Kinematic, L::DropDownChecker, {1.65f, 0.15f});
    // Comes last, when both buoys, the rope and its end are all under the object.
    checker.CollectRenderers();
    return object;
}

}  // namespace content
