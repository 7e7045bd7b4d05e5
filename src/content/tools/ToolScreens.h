#pragma once

namespace engine {
class InputField;
class Transform;
}

class DebugLaunchLevel;
class LevelUpdateListener;
class SettingsEditor;

// The developer tools' screens, built in code: one builder per screen, each on a canvas of its own under
// `parent`. The engine has no keyboard text input yet, so every number field carries "-" and "+" buttons that
// step its number and end the edit as typing would.
namespace content {

// The download menu: "From" and "Until" fields, the download button and the received-files count. The
// listener's settings are read from the data folder's LevelDownloadSettings.json (nothing is built in).
LevelUpdateListener& BuildLevelDownloadMenu(engine::Transform& parent);

// The level settings editor: the level-number field, the stages, moves and ball-amount fields, one row per
// ball colour, extra-object kind and goal, and the save button.
SettingsEditor& BuildLevelSettingsEditor(engine::Transform& parent);

// The debug panel (shown only in debug mode): the level launcher, the wallet and stock buttons and the
// frame-rate meter.
DebugLaunchLevel& BuildDebugPanel(engine::Transform& parent);

}  // namespace content
