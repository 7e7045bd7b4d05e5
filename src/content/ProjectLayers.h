#pragma once

#include <memory>
#include <string_view>

class TagDataHolder;

namespace content {

// The project's physics layers and sorting layers, as an editor's project settings would hold them.
struct ProjectLayers {
    static constexpr int Balls = 8;
    static constexpr int Ground = 9;
    static constexpr int Boosters = 10;
    static constexpr int Obstacles = 11;
    static constexpr int Goals = 12;
    static constexpr int DropDownChecker = 13;
    static constexpr int Pets = 14;
    static constexpr int Rope = 15;
    static constexpr int Decorations = 16;
    static constexpr int Projectiles = 17;
    // The collider along a rope (balls rest on it); the rope's own segments pass through it.
    static constexpr int RopeEdge = 18;
    // Objects on it stop a booster's rays.
    static constexpr int ExplosionStopper = 19;
    static constexpr int Treasure = 21;

    // Sorting layers, first drawn first.
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view GroundLayer = "Ground";
    static constexpr std::string_view RopeLayer = "Rope";
    static constexpr std::string_view GameObjects = "GameObjects";
    static constexpr std::string_view Effects = "Effects";
    static constexpr std::string_view UI = "UI";

    // The layer table the field reads through StringStorage, filled from these layers.
    static std::shared_ptr<TagDataHolder> TagData();
    // Names the layers and sets the sorting order (process-wide tables of the engine), and sets the running
    // runtime's layer collision matrix.
    static void Apply();
    // Back to the engine's tables.
    static void Reset();
};

}  // namespace content
