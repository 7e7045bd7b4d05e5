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
};
