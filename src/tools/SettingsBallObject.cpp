/*
 * Sends the row's value to the editor's list of balls.
 */
#include "tools/SettingsBallObject.h"

#include "tools/SettingsEditor.h"

void SettingsBallObject::Apply(SettingsEditor& editor) const { editor.SetBallPercentage(_value, _id); }
