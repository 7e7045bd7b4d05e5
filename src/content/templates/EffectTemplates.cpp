/*
 * Gives a field object a child particle system that throws one burst of debris and fades out. The
 * kind's name decides the colour, and the finished system is stored in the object's _efxPrefab.
 * That field also marks the work as done, so several builders can ask for the effect on one object
 * and only the first call adds it.
 */
#include "content/templates/EffectTemplates.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "field/FieldObjectAbstract.h"

namespace content {

namespace {

using engine::Color;

// A text shorter than the prefix is cut to its own length and simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// What the kind breaks into: its colour when its name carries one, else its material's.
Color DebrisColour(std::string_view name) {
    // Prefixes are tested before colour words, so a name with a listed prefix keeps that colour
    // even if it also contains a colour word. "IceBall" kinds match "Ice" here too.
    if (StartsWith(name, "Stone")) return {0.6f, 0.58f, 0.56f, 1.0f};
    if (StartsWith(name, "Wood")) return {0.62f, 0.42f, 0.24f, 1.0f};
    if (StartsWith(name, "Ice")) return {0.8f, 0.95f, 1.0f, 1.0f};
    if (StartsWith(name, "Tigress")) return {0.5f, 0.3f, 0.6f, 1.0f};
    if (StartsWith(name, "PearlShell") || name == "Pearl") return {1.0f, 0.85f, 0.88f, 1.0f};
    if (StartsWith(name, "Flower") || StartsWith(name, "Coral")) return {1.0f, 0.55f, 0.65f, 1.0f};
    if (name == "Chest" || StartsWith(name, "Treasure") || name == "Comb" || name == "Crown" ||
        name == "Goblet")
        return {1.0f, 0.82f, 0.3f, 1.0f};
    // The colour word may stand anywhere in the name, so "BallRed" gives red; if a name held two,
    // the earlier in this list would win.
    for (std::string_view colour : {"Blue", "Green", "Orange", "Purple", "Violet", "Red"}) {
        if (name.find(colour) != std::string_view::npos) return ArtPieces::ColorNamed(colour);
    }
    return {0.85f, 0.9f, 1.0f, 1.0f};
}

engine::ParticleSettings Burst(Color colour) {
    engine::ParticleSettings settings;
    settings.duration = 0.3f;
    settings.looping = false;
    settings.playOnAwake = false;
    // The object leaves the field after 0.75 of a lifetime drawn from here.
    settings.startLifetime = {0.35f, 0.6f};
    settings.startSpeed = {2.0f, 4.5f};
    settings.startSize = {0.12f, 0.28f};
    settings.startColor = colour;
    // Same colour at zero alpha, so the debris fades without changing hue.
    settings.endColor = colour.WithAlpha(0.0f);
    settings.endSizeMultiplier = 0.4f;
    settings.gravity = 4.0f;
    // All 18 particles start at time zero, which fits under the limit of 24 below.
    settings.bursts = {{0.0f, 18}};
    settings.maxParticles = 24;
    settings.shapeRadius = 0.3f;
    return settings;
}

}  // namespace

engine::GameObject& EffectTemplates::GiveDestructionEffect(engine::GameObject& object, PrefabName kind) {
    auto* fieldObject = object.GetComponent<FieldObjectAbstract>();
    if (fieldObject == nullptr || fieldObject->_efxPrefab.Get() != nullptr) return object;
    engine::GameObject& efx = object.GetScene()->CreateGameObject("Efx", &object.GetTransform());
    efx.SetActive(false);
    auto& particles = efx.AddComponent<engine::ParticleSystem>();
    particles.Settings() = Burst(DebrisColour(PrefabNameToString(kind)));
    particles.SetSortingLayerName(std::string(ProjectLayers::Effects));
    fieldObject->_efxPrefab = &particles;
    return object;
}

}  // namespace content
