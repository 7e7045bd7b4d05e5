#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The pictures of the three power-ups (glyphs of the bundled font), on their buttons, in the helper and on
// the gifts that hold power-ups.
inline constexpr const char* PistolGlyph = "\u2295";
inline constexpr const char* RocketsGlyph = "\u2604";
inline constexpr const char* FanGlyph = "\u273B";

// The power-ups of the game view: on the panels' canvas the power-ups panel (the pistol, rockets and fan
// buttons with their badges and highlights, the pistol and fan pictures that play their parts of the
// effects), the helper panel, and the pistol and rockets effect panels; in the world, under the game camera
// so that they stay on screen, the two pistols with their muzzles and the rockets' start point and paths.
// The panels' screen places and dimmer are made too when the canvas has none yet. Call it after the game view
// and the screens are built.
void BuildPowerUpScreens(engine::GameObject& gameView);

}  // namespace content
