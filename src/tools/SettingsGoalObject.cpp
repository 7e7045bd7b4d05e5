/*
 * Sends the row's value to the editor's list of goals.
 */
#include "tools/SettingsGoalObject.h"

#include "tools/SettingsEditor.h"

void SettingsGoalObject::Apply(SettingsEditor& editor) const { editor.SetGoalAmount(_value, _id); }
