#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The scenery parts of the stage-background templates.
class SceneryTemplates {
public:
    // Gives a stage background its main texture, the sun's glow from the surface, which only the first of
    // the stage backgrounds enabled together shows.
    static void AttachMainTexture(engine::GameObject& background);
    // The red panda peeking out of the water beside the field: it bobs as it emerges, then looks up or down
    // by the level. Every stage is built afresh with its level, so each level's panda chooses anew.
    static void AttachPanda(engine::GameObject& background);
    // The reef key across the field from the panda: it idles one of two ways at one of three speeds, drawn
    // anew at each end of its idle, with a ring pulsing out behind it.
    static void AttachReefKey(engine::GameObject& background);
};

}  // namespace content
