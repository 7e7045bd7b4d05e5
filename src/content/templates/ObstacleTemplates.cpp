/*
 * Chooses the field component for an obstacle or goal kind from its name or enum value and fills
 * in the values that link it to other kinds. Attach tries chained balls, barrels and two single
 * kinds itself, then the families with numbered states, then the treasures, and stops at the first
 * match. Add does the setup common to all of them before the branch sets its own fields. Kinds
 * that refer to each other are found by building their names, so the spelling of the catalogue
 * matters.
 */
#include "content/templates/ObstacleTemplates.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/templates/KindArtTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "field/BallChained.h"
#include "field/flower/Flower.h"
#include "field/flower/Fugu.h"
#include "field/obstacles/Barrel.h"
#include "field/obstacles/Ice.h"
#include "field/obstacles/PearlShell.h"
#include "field/obstacles/SnailShell.h"
#include "field/obstacles/StarFish.h"
#include "field/obstacles/Stone.h"
#include "field/obstacles/TigressObject.h"
#include "field/obstacles/Wood.h"
#include "field/treasure/OctopusSpinner.h"
#include "field/treasure/Pearl.h"
#include "field/treasure/Treasure.h"
#include "field/treasure/TreasureDropDown.h"

namespace content {

namespace {

using P = PrefabName;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Names are put together from pieces at run time, so a misspelt or missing kind throws here while
// the template is being built.
P Kind(const std::string& name) {
    const auto kind = TryParsePrefabName(name);
    if (!kind) throw std::logic_error("ObstacleTemplates: no kind \"" + name + "\"");
    return *kind;
}

// The kind named by the family and the state (state 1 has no number).
P StateOf(std::string_view family, int state) {
    return Kind(std::string(family) + (state > 1 ? std::to_string(state) : ""));
}

// States count from 1: "PearlShell" with 3 gives PearlShell, PearlShell2 and PearlShell3.
std::vector<P> StatesOf(std::string_view family, int count) {
    std::vector<P> states;
    for (int state = 1; state <= count; ++state) states.push_back(StateOf(family, state));
    return states;
}

// The state after `kind` in its family; the first state again after the last.
P NextInFamily(const std::vector<P>& states, P kind) {
    // A kind that is not in the list also gives the first state. The list must not be empty,
    // because front() is then undefined.
    const auto at = std::find(states.begin(), states.end(), kind);
    if (at == states.end() || at + 1 == states.end()) return states.front();
    return *(at + 1);
}

// The kind's colour name after its family ("IceBallRed2" -> "Red").
std::string ColorOf(std::string_view name, std::string_view family) {
    // Callers check the family prefix first. The digits are cut so that every state of a colour
    // leads to the same name.
    std::string rest(name.substr(family.size()));
    while (!rest.empty() && rest.back() >= '0' && rest.back() <= '9') rest.pop_back();
    return rest;
}

// Takes only the sprites, in part order; the offsets and scales of the art are dropped. A kind
// without art gives an empty list.
FieldObjectAbstract::Sprites GoalIconsOf(P kind) {
    FieldObjectAbstract::Sprites sprites;
    for (const SpritePart& part : KindArtTable::ArtOf(kind)) sprites.push_back(part.sprite);
    return sprites;
}

constexpr std::string_view Colors[] = {"Blue", "Green", "Orange", "Purple", "Red"};

// Neighbour reactions reach from a circle collider; a box-shaped template keeps its box for the physics
// and gets a trigger circle across it.
void UseCircleCollider(engine::GameObject& object) {
    // An existing circle is kept as it is, so a second call adds nothing.
    if (object.GetComponent<engine::CircleCollider2D>() != nullptr) return;
    const auto* box = object.GetComponent<engine::BoxCollider2D>();
    // Half the longer side: a 1 x 0.6 box gives a radius of 0.5, which is also the value used
    // without a box.
    const float radius = box != nullptr ? 0.5f * std::max(box->Size().x, box->Size().y) : 0.5f;
    object.AddComponent<engine::CircleCollider2D>(radius).SetIsTrigger(true);
}

template <class T>
T& Add(engine::GameObject& object, engine::GameObject& sprites, P kind) {
    // The sprite parent is set before the three Fill calls, and the object's colliders and body
    // should be in place by then too. Callers get the component back to set the fields particular
    // to its type.
    T& fieldObject = object.AddComponent<T>();
    fieldObject._spritesParent = &sprites;
    fieldObject._goalIcons = GoalIconsOf(kind);
    fieldObject.FillSpriteRendererArray();
    fieldObject.FillColliderData();
    fieldObject.FillRigidBodyData();
    return fieldObject;
}

bool AttachLayered(P kind, const std::string& name, engine::GameObject& object, engine::GameObject& sprites) {
    if (StartsWith(name, "Stone")) {
        auto& stone = Add<Stone>(object, sprites, kind);
        // The list of states comes with the component and is only read here, unlike the ice and
        // the pearl shell, whose lists are built below.
        stone._stoneNextState = NextInFamily(stone._allStatesPrefabs, kind);
        return true;
    }
    if (StartsWith(name, "Wood")) {
        // Runs before Add so that the circle is already on the object when Add calls
        // FillColliderData.
        UseCircleCollider(object);
        auto& wood = Add<Wood>(object, sprites, kind);
        wood._WoodNextState = NextInFamily(wood._allStatesPrefabs, kind);
        return true;
    }
    if (StartsWith(name, "Tigress")) {
        auto& urchin = Add<TigressObject>(object, sprites, kind);
        urchin._tigressNextState = NextInFamily(urchin._allStatesPrefabs, kind);
        // The big urchin splits in two; smaller ones break one into one.
        urchin._amountNextStates = kind == P::Tigress ? 2 : 1;
        return true;
    }
    if (StartsWith(name, "IceBall")) {
        auto& ice = Add<Ice>(object, sprites, kind);
        // The list covers one colour only and has to be set before the next state is looked up.
        // IceBallRed2 gives the family "IceBallRed" and leads to IceBallRed3, which leads to
        // BallRed instead of back to the start.
        const std::string family = "IceBall" + ColorOf(name, "IceBall");
        ice._allStatesPrefabs = StatesOf(family, 3);
        ice._objectInIce = Kind("Ball" + ColorOf(name, "IceBall"));
        ice._iceNextState = kind == ice._allStatesPrefabs.back() ? ice._objectInIce
                                                                 : NextInFamily(ice._allStatesPrefabs, kind);
        return true;
    }
    if (StartsWith(name, "PearlShell")) {
        auto& shell = Add<PearlShell>(object, sprites, kind);
        shell._allStatesPrefabs = StatesOf("PearlShell", 3);
        // The last shell leads to the pearl, so the list's wrap to the first state is not used
        // here.
        shell._shellNextState =
            kind == shell._allStatesPrefabs.back() ? P::Pearl : NextInFamily(shell._allStatesPrefabs, kind);
        return true;
    }
    if (StartsWith(name, "Fugu")) {
        auto& fugu = Add<Fugu>(object, sprites, kind);
        fugu._allStatesPrefabs = StatesOf("Fugu" + ColorOf(name, "Fugu"), 2);
        // With two states the wrap makes them alternate: the first leads to the second and the
        // second back to the first.
        fugu._fuguNextState = NextInFamily(fugu._allStatesPrefabs, kind);
        // Add has already filled the goal icons; the sprite stays null if the kind has no art.
        fugu._goalSprite = fugu._goalIcons.empty() ? nullptr : fugu._goalIcons.front();
        // The swollen state.
        if (kind != fugu._allStatesPrefabs.front())
            sprites.GetTransform().SetLocalScale({1.25f, 1.25f, 1.0f});
        return true;
    }
    if (StartsWith(name, "Flower")) {
        auto& flower = Add<Flower>(object, sprites, kind);
        // The last state ends in Non where the other families wrap or turn into another kind.
        flower._flowerNextState =
            kind == flower._allStatesPrefabs.back() ? P::Non : NextInFamily(flower._allStatesPrefabs, kind);
        flower._ballChances = {1, 1, 1, 1, 1};
        return true;
    }
    return false;
}

bool AttachTreasure(P kind, engine::GameObject& object, engine::GameObject& sprites) {
    switch (kind) {
        case P::Treasure: {
            auto& chest = Add<Treasure>(object, sprites, kind);
            // The first chest has several possible successors, one per piece. From then on a chest
            // has a single next state, taken from its component's list.
            chest._treasureRandomNextState = {P::Treasure2Comb, P::Treasure2Crown, P::Treasure2Goble};
            return true;
        }
        case P::Treasure2Comb:
        case P::Treasure3Comb:
        case P::Treasure2Crown:
        case P::Treasure3Crown:
        case P::Treasure2Goble:
        case P::Treasure3Goblet: {
            auto& chest = Add<Treasure>(object, sprites, kind);
            chest._treasureNextState = NextInFamily(chest._allStatesPrefabs, kind);
            return true;
        }
        case P::Comb:
        case P::Crown:
        case P::Goblet:
            Add<TreasureDropDown>(object, sprites, kind).nextState = P::Treasure;
            return true;
        case P::Pearl:
            Add<Pearl>(object, sprites, kind)._shellNextState = P::PearlShell;
            return true;
        case P::OctopusSpinner:
            Add<OctopusSpinner>(object, sprites, kind);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ObstacleTemplates::Attach(TemplateSet& /*set*/, PrefabName kind, engine::GameObject& object,
                               engine::GameObject& sprites) {
    const std::string name = PrefabNameToString(kind);
    if (StartsWith(name, "BallChain")) {
        auto& chained = Add<BallChained>(object, sprites, kind);
        // The ball inside has the chain's colour: BallChainRed holds BallRed.
        chained._objectInChain = Kind("Ball" + ColorOf(name, "BallChain"));
        for (std::string_view color : Colors)
            chained._allStatesPrefabs.push_back(Kind("BallChain" + std::string(color)));
        return true;
    }
    if (StartsWith(name, "Barrel")) {
        UseCircleCollider(object);
        Add<Barrel>(object, sprites, kind)._ballObject = Kind("Ball" + ColorOf(name, "Barrel"));
        return true;
    }
    if (kind == P::SnailShell) {
        Add<SnailShell>(object, sprites, kind);
        return true;
    }
    if (kind == P::Starfish) {
        Add<StarFish>(object, sprites, kind);
        return true;
    }
    // The treasures are tried only when no numbered family matched. A kind matching neither
    // returns false with the object left unchanged.
    return AttachLayered(kind, name, object, sprites) || AttachTreasure(kind, object, sprites);
}

}  // namespace content
