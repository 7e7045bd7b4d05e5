#pragma once

// The largest counts a level may have. Far above what any designed level uses, low enough that a damaged or
// hostile file cannot make the game build millions of objects or overflow the weighted draw of new balls.
struct LevelLimits {
    static constexpr int Moves = 9999;
    static constexpr int BallsOnField = 1000;
    static constexpr int Stages = 64;
    static constexpr int Meshes = 256;
    static constexpr int VerticesPerSpline = 4096;
    static constexpr int RectanglesPerStage = 64;  // spawn rectangles and triggers alike
    static constexpr int ListEntries = 4096;       // preset balls and objects, decorations, anchors, ...
    static constexpr int KindsInGame = 128;        // ball kinds, flower weights, extra kinds
    static constexpr int DrawWeight = 1000000;     // 128 weights of this size still sum within 32 bits
    static constexpr int AmountToCollect = 99999;
    static constexpr int StarSteps = 16;

    // No level reaches this far from the origin (the shipped ones stay within 150 units); every float of a
    // level (positions, tangents, scales, rotations in degrees) stays within it.
    static constexpr float Coordinate = 10000.0f;
    // The camera's start flight: a longer one never reaches the start stage within a session.
    static constexpr float StartFlightSeconds = 30.0f;
    // Ropes are chains of physics bodies: more of them, or bodies packed closer than a segment's reach,
    // stall the physics step. Straight ropes space their points 1.25 apart.
    static constexpr int Anchors = 12;
    static constexpr int RopePoints = 48;
    static constexpr float RopePointSpacing = 0.5f;
    // Anchors placed on each other pile their ropes and wheels into one knot of contacts.
    static constexpr float AnchorSpacing = 1.0f;
};
